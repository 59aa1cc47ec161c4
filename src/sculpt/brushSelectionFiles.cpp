// The alpha library's user files: import through the device image chooser, deletion.
#include "sculpt/brushSelection.h"

#include "core/Message.h"
#include "core/NativeNative.h"
#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Texture.h"
#include "platform/scene/Node.h"
#include "platform/store/Files.h"
#include "platform/gfx/TexturePixels.h"
#include "sculpt/sculptToolsSelection.h"

#include <algorithm>

namespace morvane {
namespace {

/// Picked images come without a file name.
constexpr const char* kImportedName = "alpha";

}  // namespace

// Tries the plain name first, then appends _1, _2 and so on until the folder has no such entry.
// With alpha.png and alpha_1.png present it returns alpha_2.png. Nothing is created here, so the
// name stays free only until something writes it.
std::string brushSelection::find_file_name(const std::string& path, const std::string& filename,
                                           const std::string& extension) {
    const std::filesystem::path folder(path);
    std::string name = filename + extension;
    for (int k = 1; Files::exists(folder / name); ++k) name = filename + "_" + std::to_string(k) + extension;
    return name;
}

void brushSelection::import_alpha() {
    NativeNative* bridge = NativeNative::instance;
    if (!bridge) return popMessage::show("@failed", popMessage::type::error);
    // The picker may answer after this panel is gone, so the callback keeps a Handle and looks the
    // panel up again; without a panel the picked image is dropped.
    bridge->pick_image([self = Handle<brushSelection>(this)](std::shared_ptr<Texture> tex) {
        if (brushSelection* s = self.get()) s->picked_image(std::move(tex));
    });
}

void brushSelection::picked_image(std::shared_ptr<Texture> tex) {
    // Everything that can fail comes before the library changes.
    const std::optional<Image> pixels = tex ? readTexturePixels(*tex) : std::nullopt;
    if (!pixels || pixels->empty()) return popMessage::show("@alpha_unreadable", popMessage::type::error);
    const std::filesystem::path folder = std::filesystem::path(NativeNative::GetInternalFilesDir()) / "Alphas";
    const std::filesystem::path file = folder / find_file_name(folder.string(), kImportedName, ".png");
    std::string error;
    // The folder has to exist before the write, and the || skips the write when creating it fails,
    // so error describes the step that failed.
    if (!Files::createFolder(folder, &error) || !Files::writeBytes(file, pixels->encodePng(), &error)) {
        Log::warning("alpha not saved: " + file.string() + ": " + error);
        return popMessage::show("@alpha_not_saved", popMessage::type::error);
    }

    auto entry = std::make_shared<BrushesAlphas>();
    entry->path = file.string();
    entry->texture = tex;
    // brushes and brushesAlphas run in parallel: delete_confirm erases the same position from
    // both, so an entry must be added to both or to neither.
    brushes.push_back({entry->path, tex});
    brushesAlphas.push_back(entry);
    addButton(entry, container_custom.get(), true);
    refreshMenu();
    popMessage::show("@imported");
}

void brushSelection::delete_(std::shared_ptr<BrushesAlphas> brush_alpha) {
    // The lambda holds its own shared_ptr, which keeps the record alive until the question is
    // answered.
    Message("@delete", "@are_you_sure", Message::type::yes_no, "@yes", "@no", Message::icon::confirm,
            [self = Handle<brushSelection>(this), brush_alpha] {
                if (brushSelection* s = self.get()) s->delete_confirm(brush_alpha);
            },
            nullptr, "@cancel");
}

void brushSelection::delete_confirm(std::shared_ptr<BrushesAlphas> brush_alpha) {
    // Looked up only now, because the library may have changed while the question was open.
    const int index = brush_alpha ? indexOf(*brush_alpha) : -1;
    if (index < c1) return;  // gone already, or built in
    std::string error;
    // The file goes first: if that fails, the button, both lists and the stored indexes are still
    // untouched.
    if (!Files::remove(brush_alpha->path, &error)) {
        Log::warning("alpha file not deleted: " + brush_alpha->path + ": " + error);
        return popMessage::show("@alpha_not_deleted", popMessage::type::error);
    }
    if (Node* b = brush_alpha->button.get()) {
        std::erase(buttons, brush_alpha->button);
        b->destroy();
    }
    brushesAlphas.erase(brushesAlphas.begin() + index);
    if (std::size_t(index) < brushes.size()) brushes.erase(brushes.begin() + index);
    forgetIndex(index);
    refreshMenu();
    popMessage::show("@deleted");
}

void brushSelection::forgetIndex(int index) {
    // With index 5 removed, 5 becomes 0, 7 becomes 6 and 3 stays 3.
    const auto shifted = [index](int i) { return i == index ? 0 : i > index ? i - 1 : i; };
    if (selcted_index == index) selectEntry(0);
    else selcted_index = shifted(selcted_index);
    // The tools store alpha positions too, and selectTool passes them to clickedBrush, so they
    // must follow the shift.
    if (sculptToolsSelection* palette = sculptToolsSelection::instance)
        for (sculptToolsSelection::tool& tool : palette->tools) tool.alphaindex = shifted(tool.alphaindex);
}

}  // namespace morvane
