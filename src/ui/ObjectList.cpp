/*
 * Builds a row of buttons for each object record the manager announces and copies the record's
 * state into it. Requests arrive through the manager's hooks, and clicks go back as calls on the
 * manager with the row's record. Refreshes are not done on the spot: they set rowsPending_ or
 * layoutPending_, and one settleRows task at a time works the flags off over the following frames.
 * Thumbnails take a separate path, from requestThumbnail to onThumReady, matched to their row by
 * the button's instance id.
 */
#include "ui/ObjectList.h"

#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "platform/base/Log.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/UiText.h"
#include "platform/gfx/Texture.h"
#include "platform/scene/Node.h"
#include "ui/UI_ListBox_menu.h"
#include "ui/Ue_button.h"
#include "ui/Ue_components.h"

#include <utility>

namespace morvane {
namespace {

using Type = ObjectsManager::Object_type;

// Accepts null, so the result of findChild can be passed straight in.
Node* firstChild(Node* node) { return node && node->childCount() > 0 ? &node->child(0) : nullptr; }

/// The eye glyph of a visibility button, also what its kit button shows from its first frame.
void showGlyph(Node* buttonNode, const std::string& glyph) {
    if (!buttonNode) return;
    if (auto* kitButton = buttonNode->getComponent<Ue_button>()) kitButton->icon_image = glyph;
    if (Node* icon = firstChild(buttonNode))
        if (auto* text = icon->getComponent<UiText>()) text->setText(glyph);
}

// Does nothing when the node is missing or carries no kit button, so a template may leave out a
// button.
void onClick(Node* buttonNode, std::function<void()> action) {
    if (auto* kitButton = buttonNode ? buttonNode->getComponent<Ue_button>() : nullptr)
        kitButton->onClick.add(std::move(action));
}

}  // namespace

const char* ObjectList::kindIcon(Type type) {
    switch (type) {
        case Type::topology: return "view_in_ar";
        case Type::light: return "lightbulb";
        case Type::hair: return "waves";
        case Type::particles: return "grain";
        case Type::vdm_plane: return "texture";
        case Type::shadow_box: return "crop_square";
        case Type::array: return "apps";
        case Type::metaball: return "bubble_chart";
    }
    // Reached only by a value that matches none of the cases above.
    return "help";
}

void ObjectList::connect(ObjectsManager& manager) {
    manager_ = &manager;
    // The hooks hold a handle instead of a plain pointer and test it at each call, so a call that
    // comes after the list is gone does nothing.
    const Handle<ObjectList> self(this);
    ObjectsManager::Hooks& hooks = manager.hooks;
    hooks.objectListBuildButton = [self](Objects& record) {
        if (self) self->build_button(record);
    };
    hooks.objectListUpdateAllButtons = [self] {
        if (self) self->update_all_buttons();
    };
    hooks.objectListUpdateButton = [self](Objects& record) {
        if (self) self->update_button_ui(record);
    };
    hooks.objectListRowsChanged = [self] {
        if (self) self->refreshLayout();
    };
    // Both hooks mean the same here: one gathered layout run.
    hooks.objectListRefreshLayout = hooks.objectListRowsChanged;
}

// Hiding stops the task; what it had still to do is done when the list shows again.
void ObjectList::onDisable() { settling_ = false; }

// The pending flags outlive hiding, so requests made while the list was hidden are worked off now.
void ObjectList::onEnable() { settleLater(); }

void ObjectList::onDestroy() {
    ObjectsManager* manager = manager_.get();
    if (!manager) return;
    ObjectsManager::Hooks& hooks = manager->hooks;
    hooks.objectListBuildButton = nullptr;
    hooks.objectListUpdateAllButtons = nullptr;
    hooks.objectListUpdateButton = nullptr;
    hooks.objectListRowsChanged = nullptr;
    hooks.objectListRefreshLayout = nullptr;
}

// Clones the template, stores the row's parts in the record, wires the buttons to the manager and
// fills in the first state. The record's address is kept in the click actions, so the record must
// stay at that address while its row exists.
void ObjectList::build_button(Objects& newObject) {
    ObjectsManager* manager = manager_.get();
    Node* rowTemplate = button_template.get();
    Node* container = objectsListContainer.get();
    if (!manager || !rowTemplate || !container) {
        Log::error("object list: no row template or container to build a row in");
        return;
    }
    rowTemplate->setActive(false);
    Node& row = Node::instantiate(*rowTemplate, container, false);
    row.setActive(true);
    Node* button = row.findChild("content/container/button");
    if (!button) {
        Log::error("object list: the row template has no content/container/button");
        // The record has not been touched yet, so removing the copy leaves no trace of the failed
        // row.
        row.destroy();
        return;
    }
    newObject.button_container = &row;
    newObject.button_root = &row;
    newObject.button = button;
    // Prefers the kit button and falls back to a text, which lets one lookup serve both "name" and
    // the button nodes. A missing part gives null.
    auto component = [button](std::string_view path) -> Component* {
        Node* part = button->findChild(path);
        if (!part) return nullptr;
        if (auto* kitButton = part->getComponent<Ue_button>()) return kitButton;
        return part->getComponent<UiText>();
    };
    newObject.button_btn = button->getComponent<Ue_button>();
    newObject.button_object_name = component("name");
    newObject.button_btn_hide = component("buttons/visibility");
    newObject.button_btn_selected = component("buttons/selected");
    newObject.button_btn_rename = component("buttons/rename");
    newObject.button_btn_duplicate = component("buttons/duplicate");
    newObject.button_btn_delete = component("buttons/delete");
    Node* menuNode = button->findChild("buttons/menu");
    UI_ListBox_menu* menu = menuNode ? menuNode->getComponent<UI_ListBox_menu>() : nullptr;
    newObject.button_btn_more = menu;

    // The row lives no longer than its record (destroying a record destroys its row first).
    Objects* record = &newObject;
    const Handle<ObjectsManager> owner(manager);
    // Takes a manager method and returns a click action for it. The manager is looked up through
    // its handle at the click, not now.
    auto command = [owner, record](void (ObjectsManager::*method)(Objects&)) {
        return [owner, record, method] {
            if (ObjectsManager* m = owner.get()) (m->*method)(*record);
        };
    };
    onClick(button, command(&ObjectsManager::clickedObjBtn));
    onClick(button->findChild("buttons/visibility"), command(&ObjectsManager::toggleShowHideObject));
    onClick(button->findChild("buttons/selected"), command(&ObjectsManager::toggleSelectedObject));
    onClick(button->findChild("buttons/rename"), command(&ObjectsManager::renameObject));
    onClick(button->findChild("buttons/delete"), command(&ObjectsManager::deleteObject));
    onClick(button->findChild("buttons/duplicate"), [owner, record] {
        if (ObjectsManager* m = owner.get()) m->duplicateObject(*record);
    });
    if (menu) {
        menu->object_ = record;
        // An object without a node gets the menu id 0.
        menu->id = newObject.node ? newObject.node->instanceId() : 0;
        menu->OnchangeWithObject.add([owner](Objects* chosen, int index) {
            if (ObjectsManager* m = owner.get(); m && chosen) m->actionObject(*chosen, index);
        });
    }
    if (Node* icon = button->findChild("icon"))
        if (auto* glyph = icon->getComponent<UiText>()) glyph->setText(kindIcon(newObject.object_type));

    applyRowState(newObject);
    // Only topology objects have a thumbnail: one is requested now and another at each onChange,
    // whatever its bool says.
    if (newObject.object_type == Type::topology) {
        update_button_thumb(newObject);
        const Handle<ObjectList> self(this);
        newObject.onChange.add([self, record](bool) {
            if (self) self->update_button_thumb(*record);
        });
    }
    refreshLayout();
}

// Carries state one way, from the record to the row, and skips parts the row lacks. It can be
// repeated freely, since it sets every state afresh and adds nothing.
void ObjectList::applyRowState(Objects& record) {
    Node* button = record.button.get();
    if (!button) return;
    if (Node* name = button->findChild("name"))
        if (auto* label = name->getComponent<UiText>()) label->setText(record.name());
    showGlyph(button->findChild("buttons/visibility"), showHideSprites[record.active ? 0 : 1]);
    if (Node* tick = firstChild(button->findChild("buttons/selected"))) tick->setActive(record.selected);
    const ObjectsManager* manager = manager_.get();
    // The record.node test keeps an object without a node from counting as current when the
    // manager has no current node either.
    const bool current = manager && record.node && manager->currentObject_node == record.node;
    if (Node* marker = firstChild(button)) marker->setActive(current);
    // A deleted object's row is hidden, not destroyed, so clearing the flag and refreshing brings
    // it back.
    if (record.button_root) record.button_root->setActive(!record.deleted);
}

void ObjectList::update_button_ui(Objects& Object) {
    applyRowState(Object);
    refreshLayout();
}

// Rows are not touched here; the flag makes settleRows go through all of them once.
void ObjectList::update_all_buttons() {
    rowsPending_ = true;
    refreshLayout();
}

void ObjectList::update_button_thumb(Objects& Object) {
    Node* button = Object.button.get();
    if (Object.object_type != Type::topology || !button || !Object.node) return;
    if (button->childCount() <= kThumbnailChild) return;
    auto* picture = button->child(kThumbnailChild).getComponent<RawImage>();
    if (!picture) return;
    // The old picture is removed and the image made transparent until the new one arrives, so the
    // row never shows an outdated thumbnail. If none arrives, it stays blank.
    picture->setTexture(nullptr);
    picture->setColor(Color::clear);
    if (!requestThumbnail) return;
    const Handle<ObjectList> self(this);
    // The instance id travels with the request because the answer may come later, when the record
    // could be gone.
    requestThumbnail(*Object.node, button->instanceId(), [self](std::shared_ptr<Texture> texture, int id) {
        if (self) self->onThumReady(std::move(texture), id);
    });
}

void ObjectList::onThumReady(std::shared_ptr<Texture> texture, int id) {
    ObjectsManager* manager = manager_.get();
    if (!manager || !texture) return;
    // The row is searched for again by id. If its record has left the list meanwhile, nothing
    // matches and the texture is dropped.
    for (const std::unique_ptr<Objects>& record : manager->objects_list) {
        Node* button = record->button.get();
        if (!button || button->instanceId() != id || button->childCount() <= kThumbnailChild) continue;
        if (auto* picture = button->child(kThumbnailChild).getComponent<RawImage>()) {
            // Moving the texture inside the loop is fine because the function returns right after
            // the matching row.
            picture->setTexture(std::move(texture));
            picture->setColor(Color::white);
        }
        return;
    }
}

void ObjectList::refreshLayout() {
    layoutPending_ = true;
    settleLater();
}

void ObjectList::settleLater() {
    // One task serves all requests, and a hidden list starts none; the flags then wait for
    // onEnable.
    if (settling_ || (!rowsPending_ && !layoutPending_) || !node().activeInHierarchy()) return;
    settling_ = true;
    startTask(settleRows());
}

Task ObjectList::settleRows() {
    // If three objects are built in one frame, the first refreshLayout starts this task and the
    // other two only set the flag again. The next frame runs one layout, and the frame after that
    // asks for one redraw.
    while (settling_ && (rowsPending_ || layoutPending_)) {
        // New rows' components start in the next frame; the layout is run once they have.
        co_await nextFrame();
        // The flag is cleared before the work, so a request raised during it is kept for another
        // round.
        if (std::exchange(rowsPending_, false)) {
            if (Node* rowTemplate = button_template.get()) rowTemplate->setActive(false);
            if (ObjectsManager* manager = manager_.get())
                for (const std::unique_ptr<Objects>& record : manager->objects_list)
                    if (record->button_root) applyRowState(*record);
        }
        if (std::exchange(layoutPending_, false)) Ue_components::refrech_content(objectsListManu.get(), true);
        // The screen, drawn only when asked, shows the rows once they have settled.
        co_await nextFrame();
        // A request that came in during the last wait skips this redraw; the loop goes round again
        // and draws after that.
        if (!rowsPending_ && !layoutPending_) RedrawRequest::render();
    }
    // From here on settleLater may start a new task.
    settling_ = false;
}

}  // namespace morvane
