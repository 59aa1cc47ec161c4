#pragma once
// brushSelection (single instance brushSelection::instance): the library of brush alphas. At
// start-up it loads the built-in alphas (the "Basic" and "More" image folders under
// resourceFolder) and the user's own images (AssetsLoader::alphasLoaded), builds one button
// per alpha in the alpha menu, and keeps the selected alpha. The user imports images through
// the device image chooser (written as PNG into the storage folder's "Alphas") and deletes
// imported ones with a long press. Only the selected alpha holds a brightness grid; the brush
// workers read it from their threads through a shared, unchanging copy.
//
// Entries are reached by their current position in brushesAlphas: index 0 is "no alpha",
// 1 .. c1 - 1 the built-in alphas, c1 onward the user alphas. A button looks its entry up when
// tapped, so a deletion in front of it never makes it select another alpha. Main thread only.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"
#include "sculpt/BrushAlphaGrid.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace morvane {

class Image;
class RawImage;
class Sculpter;
class Texture;
class sculptToolsSelection;

class brushSelection final : public Cloneable<brushSelection> {
public:
    /// One alpha.
    struct BrushesAlphas {
        /// The file path (user alphas) or the image name (built-in alphas); "" for no alpha.
        std::string path;
        /// The image; none for entry 0, "no alpha".
        std::shared_ptr<Texture> texture;
        /// Its button in the menu.
        NodeHandle button;
        /// The brightness grid, present only while the alpha is selected; handed to the workers.
        std::shared_ptr<const BrushAlphaGrid> values;
        int width = 0;
        int height = 0;

        /// Builds the grid from the image's pixels (nothing without an image).
        void setUp();
        /// Drops the grid.
        void clear();
        /// The grid's nearest entry at (x, y) in 0..1; 1 reads the last column or row. The grid
        /// must be built.
        float getValue(float x, float y) const { return values->getValue(x, y); }
    };

    /// A loaded image with the name it is known by.
    struct NamedImage {
        std::string name;
        std::shared_ptr<Texture> texture;
    };

    static inline brushSelection* instance = nullptr;
    /// The folder holding the built-in alpha folders "Basic" and "More" (set by the app before
    /// the library starts).
    static inline std::filesystem::path resourceFolder;
    /// The built-in folders, loaded in this order.
    static constexpr const char* builtinFolders[] = {"Basic", "More"};

    /// Shows the selected alpha (white tint) or an empty black swatch.
    Handle<RawImage> BrushDisplay;
    /// The images, parallel to brushesAlphas at start-up: none first, then built-in, then user.
    std::vector<NamedImage> brushes;
    /// Button containers of the built-in and the user alphas; the "More" alphas go into
    /// container_more when the menu has one.
    NodeHandle container_main;
    NodeHandle container_more;
    NodeHandle container_custom;
    std::vector<NodeHandle> buttons;
    /// The template button (hidden after start-up); its first child is the image (a RawImage).
    NodeHandle button;
    /// 1 + the number of built-in alphas: the index of the first user alpha.
    int c1 = 1;
    /// The index of the first "More" alpha.
    int c_more = 1;
    NodeHandle alphaMenu;
    /// 100 once set up.
    float loadingState = 0.0f;
    std::vector<std::shared_ptr<BrushesAlphas>> brushesAlphas;
    /// Kept last in container_custom.
    NodeHandle button_import;
    /// The selected entry (entry 0 until the first selection); its `values` is what the brush
    /// workers sample, none for "no alpha".
    std::shared_ptr<BrushesAlphas> selectedBrush;
    /// Its index; 0 means no alpha.
    int selcted_index = 0;

    brushSelection();
    brushSelection(const brushSelection& other);
    ~brushSelection() override;

    /// The start-up task (a per-frame task: set-up, one frame, then no alpha selected and a
    /// toast naming the user's alpha images that were too large to load).
    Task setupAlphas();
    /// Fills `brushes`.
    void loadTextures();
    /// Selects an alpha (an index out of range selects 0); with `update_brush` the current
    /// tool keeps it as its alpha. Builds its grid, shows it and hides the menu.
    void clickedBrush(int index, bool update_brush);
    /// Opens the device image chooser.
    void import_alpha();
    /// The chooser's answer: saved as PNG under "Alphas" and added as the last user alpha.
    /// An image whose pixels cannot be read or written changes nothing and says so.
    void picked_image(std::shared_ptr<Texture> tex);
    /// Asks for confirmation, then delete_confirm.
    void delete_(std::shared_ptr<BrushesAlphas> brush_alpha);
    /// Removes the alpha, its button and its file. A selected alpha is deselected first.
    void delete_confirm(std::shared_ptr<BrushesAlphas> brush_alpha);
    /// filename + extension when free in `path`, else filename + "_" + k + extension for the
    /// smallest free k >= 1.
    static std::string find_file_name(const std::string& path, const std::string& filename,
                                      const std::string& extension);
    /// The position of `brush_alpha` in brushesAlphas, or -1.
    int indexOf(const BrushesAlphas& brush_alpha) const;

    /// Fills SculptingServices::setupAlphas and alphaLoadingState.
    void registerServices();

    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    /// The button of one entry in `container`, showing its image; a tap selects it, and for a
    /// user alpha a long press asks to delete it.
    void addButton(const std::shared_ptr<BrushesAlphas>& entry, Node* container, bool deletable);
    /// The import button last, the menu's layout refreshed.
    void refreshMenu();
    /// Makes entry `index` (0 when out of range) the selected one with its grid, and shows it.
    void selectEntry(int index);
    void showSelected();
    /// After entry `index` left the list: the selection and every tool's alpha keep pointing
    /// at the alphas they meant (the removed one's users fall back to no alpha).
    void forgetIndex(int index);
    /// Tells the user which of their alpha images were too large to load.
    static void tellTooLarge(const std::vector<std::string>& paths);
};

}  // namespace morvane
