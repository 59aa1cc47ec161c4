/*
 * Loads the user's images from two folders into textures, one file a frame, so the app keeps
 * running meanwhile. start() launches load(), which awaits loadFolder() for the matcaps and then
 * for the alphas. Usable images go into the loaded lists and those refused for their size into the
 * too-large lists; other failures are only logged. `done` also turns true when a folder cannot be
 * created, so code waiting for it is not held up.
 */
#include "core/AssetsLoader.h"

#include "core/Main.h"
#include "platform/base/Log.h"
#include "platform/canvas/UiText.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Texture.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/store/Files.h"
#include "platform/store/ImageCodec.h"
#include "platform/store/UserImage.h"

#include <algorithm>

namespace morvane {
namespace {

// The image as a texture; none (logged) when it cannot be used, and then `tooLarge` tells
// whether its size alone was the reason.
std::shared_ptr<Texture> decode(const std::filesystem::path& file, bool& tooLarge) {
    // Reset first, so a file that cannot be read does not count as too large.
    tooLarge = false;
    std::string error;
    const auto bytes = Files::readBytes(file, &error);
    if (!bytes) {
        Log::warning("user image skipped: " + error);
        return nullptr;
    }
    const UserImage image = decodeUserImage(*bytes);
    if (!image.image) {
        tooLarge = image.tooLarge;
        Log::warning("user image " + file.string() + " skipped: " + image.error);
        return nullptr;
    }
    if (image.downscaled())
        Log::info("user image " + file.string() + " of " + std::to_string(image.fileSize.width) + " x " +
                  std::to_string(image.fileSize.height) + " scaled down to " + std::to_string(image.image->width) +
                  " x " + std::to_string(image.image->height));
    return Texture::fromImage(Image::fromDecoded(*image.image));
}

}  // namespace

void AssetsLoader::start() {
    done = false;
    startTask(load());
}

std::vector<std::filesystem::path> AssetsLoader::imageFiles(const std::filesystem::path& folder) {
    // A folder that cannot be listed counts as empty.
    std::vector<FileEntry> entries = Files::list(folder).value_or(std::vector<FileEntry>{});
    std::erase_if(entries, [](const FileEntry& e) { return e.isFolder || !isImageFileName(e.name); });
    // Oldest first; files with equal times keep the order of the listing.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const FileEntry& a, const FileEntry& b) { return a.creationTime < b.creationTime; });
    std::vector<std::filesystem::path> files;
    for (const FileEntry& entry : entries) files.push_back(entry.path);
    return files;
}

Task AssetsLoader::load() {
    co_await nextFrame();  // the storage check has run by now
    const std::filesystem::path folder = Main::GetInternalFilesDir();
    const std::filesystem::path matcaps = folder / "Matcaps";
    const std::filesystem::path alphas = folder / "Alphas";
    for (const auto& sub : {matcaps, alphas}) {
        std::string error;
        // One failure ends the loading of both folders, and the lists keep what they held before.
        if (!Files::createFolder(sub, &error)) {
            Log::warning("user images are not loaded: " + error);
            done = true;
            co_return;
        }
    }
    // Emptied here so that a second start() does not add every image twice.
    matcapsLoaded.clear();
    alphasLoaded.clear();
    matcapsTooLarge.clear();
    alphasTooLarge.clear();
    co_await loadFolder(imageFiles(matcaps), "Matcaps", matcapsLoaded, matcapsTooLarge);
    setProgress("");
    co_await nextFrame();
    co_await loadFolder(imageFiles(alphas), "Alphas", alphasLoaded, alphasTooLarge);
    showBar(false);
    Log::info("asset loader finished");
    done = true;
    co_await nextFrame();
}

// The files and the label are taken by value, because the coroutine needs them after it has been
// suspended. The two lists are references and must outlive it; load() passes members, so the
// loader has to stay alive while the task runs.
Task AssetsLoader::loadFolder(std::vector<std::filesystem::path> files, std::string label, std::vector<NamedTexture>& into,
                              std::vector<std::string>& tooLarge) {
    // An empty folder shows no bar and costs no wait.
    if (files.empty()) co_return;
    showBar(true);
    setProgress(label);
    // Lets the bar and label reach the screen before the first decode, which blocks its frame.
    co_await waitSeconds(0.1);
    const std::string count = std::to_string(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        bool refused = false;
        if (std::shared_ptr<Texture> texture = decode(files[i], refused)) {
            into.push_back({files[i].string(), std::move(texture)});
            // Counts positions in the folder, not successes: if the second of three files fails,
            // the label goes from 1/3 to 3/3.
            setProgress(label + " " + std::to_string(i + 1) + "/" + count);
        } else if (refused) {
            tooLarge.push_back(files[i].string());
        }
        // Waits after a skipped file too, so a run of bad files does not pile up in one frame.
        co_await nextFrame();
    }
}

void AssetsLoader::setProgress(std::string_view text) {
    // An empty text clears the label instead of leaving a bare "Loading: ".
    if (UiText* label = progressText.get()) label->setText(text.empty() ? std::string() : "Loading: " + std::string(text));
}

void AssetsLoader::showBar(bool on) {
    if (Node* bar = progBar.get()) bar->setActive(on);
}

void AssetsLoader::resetState() {
    done = false;
    matcapsLoaded.clear();
    alphasLoaded.clear();
    matcapsTooLarge.clear();
    alphasTooLarge.clear();
}

// Both handles go through the map, so that a cloned loader can refer to the cloned label and bar.
void AssetsLoader::remapReferences(const CloneMap& map) {
    map.remap(progressText);
    map.remap(progBar);
}

}  // namespace morvane
