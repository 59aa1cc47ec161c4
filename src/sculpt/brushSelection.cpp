/*
 * Builds the alpha library with its menu and keeps one alpha selected. setupAlphas() loads the
 * images, makes an entry for each and a button where the menu allows it, and a frame later selects
 * entry 0. A tap looks up the entry's present index and hands it to clickedBrush(), which goes
 * through selectEntry(): the old grid is dropped, the new one built and the tiles repainted.
 * Button callbacks hold a handle and a weak pointer, so one that fires after its target has gone
 * does nothing.
 */
#include "sculpt/brushSelection.h"

#include "core/AssetsLoader.h"
#include "core/SculptingServices.h"
#include "core/Translator.h"
#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/canvas/RawImage.h"
#include "platform/gfx/Texture.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/store/Files.h"
#include "platform/store/ImageCodec.h"
#include "sculpt/AlphaGridFromImage.h"
#include "sculpt/Sculpter.h"
#include "platform/gfx/TexturePixels.h"
#include "sculpt/sculptToolsSelection.h"
#include "ui/Ue_components.h"
#include "ui/Ue_longtap.h"
#include "ui/Shape.h"
#include "ui/ThemeTint.h"

#include <algorithm>

namespace morvane {

namespace {
constexpr const char* kTile = "Primary_light";
constexpr const char* kSelectedTile = "Secondary_light";
}  // namespace

brushSelection::brushSelection() = default;
// Copies just the references that remapReferences() passes to the map; the entries, the selection
// and loadingState start at their defaults, so the copy has no library until it is set up itself.
brushSelection::brushSelection(const brushSelection& other) : Cloneable<brushSelection>(other) {
    BrushDisplay = other.BrushDisplay;
    container_main = other.container_main;
    container_more = other.container_more;
    container_custom = other.container_custom;
    button = other.button;
    alphaMenu = other.alphaMenu;
    button_import = other.button_import;
}

brushSelection::~brushSelection() {
    if (instance == this) instance = nullptr;
}

void brushSelection::awake() {
    // The last object to wake becomes the instance and takes over the services.
    instance = this;
    registerServices();
}

void brushSelection::onDestroy() {
    // Another object may have become the instance since and registered its own services; those
    // must stay in place.
    if (instance != this) return;
    instance = nullptr;
    SculptingServices::instance().setupAlphas = nullptr;
    SculptingServices::instance().alphaLoadingState = nullptr;
}

void brushSelection::registerServices() {
    SculptingServices& services = SculptingServices::instance();
    // The service can outlive this object, so it captures a handle and checks it at each call
    // instead of holding a bare pointer.
    services.setupAlphas = [self = Handle<brushSelection>(this)] {
        if (brushSelection* s = self.get()) s->startTask(s->setupAlphas());
    };
    services.alphaLoadingState = [self = Handle<brushSelection>(this)] {
        // A library that has gone has nothing left to load.
        const brushSelection* s = self.get();
        return s ? s->loadingState : 100.0f;
    };
}

void brushSelection::remapReferences(const CloneMap& map) {
    map.remap(BrushDisplay);
    map.remap(container_main);
    map.remap(container_more);
    map.remap(container_custom);
    map.remap(button);
    map.remap(alphaMenu);
    map.remap(button_import);
}

void brushSelection::loadTextures() {
    brushes.clear();
    brushes.push_back({});
    // Starts at 1 because entry 0 is taken. With 3 images loaded from the first folder and 2 from
    // the second, c_more ends at 4 and c1 at 6, where the user alphas begin.
    c1 = 1;
    c_more = 1;
    for (const char* group : builtinFolders) {
        if (group == builtinFolders[1]) c_more = c1;
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // With an error code, a folder that cannot be opened gives an empty loop and a warning
        // instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(resourceFolder / group, ec))
            if (entry.is_regular_file() && isImageFileName(entry.path().filename().string()))
                files.push_back(entry.path());
        if (ec) Log::warning("no built-in alphas in " + (resourceFolder / group).string() + ": " + ec.message());
        // Directory order is unspecified; sorting keeps the indices the same for the same files,
        // which matters because tools remember their alpha by index.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::string error;
            auto texture = Texture::load(file, &error);
            if (!texture) {
                Log::warning("built-in alpha skipped: " + file.string() + ": " + error);
                // A skipped file adds no entry and does not advance c1, so c1 keeps matching the
                // position of the first user alpha.
                continue;
            }
            brushes.push_back({file.stem().string(), std::move(texture)});
            ++c1;
        }
    }
    for (const AssetsLoader::NamedTexture& loaded : AssetsLoader::alphasLoaded)
        if (loaded.texture) brushes.push_back({loaded.name, loaded.texture});
}

Task brushSelection::setupAlphas() {
    // loadingState reaches 100 before the wait for the next frame, so a second start during that
    // frame also ends here.
    if (loadingState >= 100.0f) co_return;  // set up once
    loadTextures();
    brushesAlphas.clear();
    for (std::size_t i = 0; i < brushes.size(); ++i) {
        auto entry = std::make_shared<BrushesAlphas>();
        entry->texture = brushes[i].texture;
        if (entry->texture) entry->path = brushes[i].name;
        const bool user = int(i) >= c1;
        Node* container = user ? container_custom.get()
                          : int(i) >= c_more && container_more ? container_more.get()
                                                                : container_main.get();
        brushesAlphas.push_back(entry);
        addButton(entry, container, user);
    }
    // Entry 0 is there even when no image was loaded, so front() is valid.
    selectedBrush = brushesAlphas.front();
    // The template is hidden only after the copies are made; addButton() activates each copy
    // itself.
    if (Node* t = button.get()) t->setActive(false);
    refreshMenu();
    loadingState = 100.0f;
    co_await nextFrame();
    // Passing false leaves the current tool's remembered alpha as it was.
    clickedBrush(0, false);
    tellTooLarge(AssetsLoader::alphasTooLarge);
}

void brushSelection::tellTooLarge(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    std::string names;
    for (const std::string& path : paths)
        names += (names.empty() ? "" : ", ") + std::filesystem::path(path).filename().string();
    popMessage::show(Translator::getValue("image_too_large") + ": " + names, popMessage::type::alert);
}

void brushSelection::addButton(const std::shared_ptr<BrushesAlphas>& entry, Node* container, bool deletable) {
    Node* templ = button.get();
    // Without a template or container the entry simply has no button; it keeps its place in
    // brushesAlphas, so later indices do not shift.
    if (!templ || !container) return;
    Node& copy = Node::instantiate(*templ, container);
    copy.setActive(true);
    entry->button = NodeHandle(&copy);
    buttons.push_back(entry->button);
    if (copy.childCount() > 0) {
        Node& image = copy.child(0);
        image.setActive(entry->texture != nullptr);
        if (auto* raw = image.getComponent<RawImage>()) raw->setTexture(entry->texture);
    }
    auto* press = copy.getComponent<Ue_longtap>();
    if (!press) return Log::warning("alpha button template has no Ue_longtap");
    // The entry, not its position, is captured: its position is looked up at the tap.
    const std::weak_ptr<BrushesAlphas> weak = entry;
    // The weak pointer above keeps the callback from holding a removed entry and its texture
    // alive.
    const Handle<brushSelection> self(this);
    press->onClick.add([self, weak] {
        brushSelection* s = self.get();
        const auto e = weak.lock();
        if (!s || !e) return;
        // An entry no longer in the list gives -1, and the tap is ignored.
        if (const int index = s->indexOf(*e); index >= 0) s->clickedBrush(index, true);
    });
    if (deletable)
        press->onLongPress.add([self, weak] {
            if (brushSelection* s = self.get())
                if (auto e = weak.lock()) s->delete_(std::move(e));
        });
}

int brushSelection::indexOf(const BrushesAlphas& brush_alpha) const {
    // Compares addresses, so two entries with the same path or image still count as different.
    const auto it = std::find_if(brushesAlphas.begin(), brushesAlphas.end(),
                                 [&](const std::shared_ptr<BrushesAlphas>& e) { return e.get() == &brush_alpha; });
    return it == brushesAlphas.end() ? -1 : int(it - brushesAlphas.begin());
}

void brushSelection::refreshMenu() {
    if (Node* import = button_import.get()) import->setAsLastSibling();
    Ue_components::refrech_content(alphaMenu.get(), true);
}

void brushSelection::selectEntry(int index) {
    if (index < 0 || index >= int(brushesAlphas.size())) index = 0;
    // The old grid goes before the new one is built, so at most one entry holds a grid; choosing
    // the same entry again rebuilds its grid. A worker with its own shared pointer keeps the old
    // grid alive until it lets go.
    if (selectedBrush) selectedBrush->clear();
    selcted_index = brushesAlphas.empty() ? 0 : index;
    selectedBrush = brushesAlphas.empty() ? nullptr : brushesAlphas[std::size_t(index)];
    if (selectedBrush) selectedBrush->setUp();
    showSelected();
}

void brushSelection::clickedBrush(int index, bool update_brush) {
    selectEntry(index);
    // Stores the index selectEntry() settled on, not the one passed in: with 5 entries, a request
    // for 9 is remembered as 0.
    if (update_brush && sculptToolsSelection::instance)
        if (sculptToolsSelection::tool* tool = sculptToolsSelection::instance->currentTool) tool->alphaindex = selcted_index;
    if (Node* menu = alphaMenu.get()) menu->setActive(false);
}

void brushSelection::showSelected() {
    const std::shared_ptr<Texture> texture = selectedBrush ? selectedBrush->texture : nullptr;
    if (RawImage* display = BrushDisplay.get()) {
        display->setTexture(texture);
        // White shows the image in its own colours; without an image the swatch is plain black.
        display->setColor(texture ? Color::white : Color::black);
    }
    if (Sculpter::dis)
        if (Shape* preview = Sculpter::dis->previewBrushTrack.get()) preview->setTexture(texture);
    // The chosen tile in the selected look, the others in the tiles' own.
    for (const std::shared_ptr<BrushesAlphas>& entry : brushesAlphas)
        if (Node* tile = entry->button.get())
            if (ThemeTint* tint = tile->getComponent<ThemeTint>()) {
                tint->colorName = entry == selectedBrush ? kSelectedTile : kTile;
                tint->apply();
            }
}

void brushSelection::BrushesAlphas::setUp() {
    if (!texture) return;
    width = texture->width();
    height = texture->height();
    const std::optional<Image> cols = readTexturePixels(*texture);
    if (!cols) {
        // On a failed read the alpha stays selected but has no grid, though width and height are
        // already set.
        values = nullptr;
        return Log::warning("alpha pixels could not be read: " + path);
    }
    // A new grid is made each time and never changed afterwards, so a worker still reading an
    // earlier one is not disturbed.
    values = std::make_shared<const BrushAlphaGrid>(alphaGridFromImage(*cols));
}

// Releases this entry's share only; width, height and the texture stay.
void brushSelection::BrushesAlphas::clear() { values = nullptr; }

}  // namespace morvane
