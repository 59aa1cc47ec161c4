#pragma once
// The rows of the object list panel, one per scene object: name, kind icon, thumbnail, the
// current-object marker and the visibility, tick, rename, duplicate, delete and pop-up menu
// buttons, wired to the object manager's commands. Connected to the manager, it builds a row
// for every new object and refreshes the rows whenever the manager asks; sculptable objects'
// thumbnails are renewed after every undo recording and restore of the object. Main thread only.
//
// Refreshing every row and re-running the panel's layout cost one pass over all rows, so they
// are gathered and done once, a frame later: creating n objects in one frame (a project load)
// costs one pass, not n.
//
// The row template (a hidden node of the panel) holds "content/container/button", the row's
// button, whose children are, in this order, the current marker, "name" (a text), "icon" (a
// text in the icons font), the thumbnail (a raw image) and "buttons" with "visibility" (its
// first child the eye glyph), "selected" (its first child the tick), "rename", "duplicate",
// "delete" and "menu" (an action menu: rename, duplicate, delete).

#include "core/ObjectsManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace morvane {

class Texture;

class ObjectList final : public Component {
public:
    using Objects = ObjectsManager::Objects;
    /// Hands a finished thumbnail back with the id it was asked with.
    using ThumbnailReady = std::function<void(std::shared_ptr<Texture> texture, int id)>;

    /// Index of the thumbnail among the row button's children.
    static constexpr std::size_t kThumbnailChild = 3;

    /// The row template, the list panel and the container of the rows.
    NodeHandle button_template;
    NodeHandle objectsListManu;
    NodeHandle objectsListContainer;
    /// Eye glyphs: [0] shown, [1] hidden.
    std::array<std::string, 2> showHideSprites{"visibility", "visibility_off"};
    /// The thumbnail service: a 50-pixel picture of the node without its materials, zoom 0.5,
    /// unturned, in perspective, handed back with `id`. Without it rows have no thumbnail.
    using RowThumbnails = std::function<void(Node& objectNode, int id, ThumbnailReady ready)>;
    RowThumbnails requestThumbnail;

    /// Takes over the manager's object-list hooks (and gives them back when destroyed).
    void connect(ObjectsManager& manager);

    /// A row for a new object, under the container.
    void build_button(Objects& newObject);
    /// The row's name and state, then the panel's layout.
    void update_button_ui(Objects& Object);
    /// Every row, then the layout once; both a frame later, once for all asks of the frame.
    void update_all_buttons();
    /// Asks for a new thumbnail of a sculptable object's row.
    void update_button_thumb(Objects& Object);
    /// Puts a thumbnail into the row whose button has the instance id `id`.
    void onThumReady(std::shared_ptr<Texture> texture, int id);
    /// Re-runs the list panel's layout a frame later (once for all asks of the frame), then asks
    /// for a redraw once the rows have settled.
    void refreshLayout();

    /// The glyph of an object kind in the icons font.
    static const char* kindIcon(ObjectsManager::Object_type type);

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    /// Name and state of one row, without the layout refresh.
    void applyRowState(Objects& record);
    /// Starts the task that does the gathered refreshes, unless it runs or the list is hidden.
    void settleLater();
    Task settleRows();

    Handle<ObjectsManager> manager_;
    bool rowsPending_ = false;
    bool layoutPending_ = false;
    bool settling_ = false;
};

}  // namespace morvane
