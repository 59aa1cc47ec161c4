/*
 * Turns key presses into undo, redo and delete commands for the object manager, at most one a
 * frame. Deleting goes through a yes/no dialog, so that command runs only after the answer.
 */
#include "app/ShellKeys.h"

#include "core/Message.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/WaitingScreen.h"
#include "platform/canvas/InputField.h"
#include "platform/input/InputSystem.h"

#include <algorithm>

namespace morvane {

void ShellKeys::update() {
    ObjectsManager* manager = ObjectsManager::dis;
    if (!manager || InputField::typing() || Message::instance() || WaitingScreen::isOn()) return;
    const InputSystem& input = *input_;
    const SDL_Keymod mods = input.modifiers();
    const bool ctrl = (mods & KMOD_CTRL) != 0;
    const bool shift = (mods & KMOD_SHIFT) != 0;
    // Shift picks the direction: Ctrl+Z passes -1 and Ctrl+Shift+Z passes 1, as Ctrl+Y does.
    if (ctrl && input.keyDown(SDLK_z)) manager->undoRedo(shift ? 1 : -1);
    else if (ctrl && input.keyDown(SDLK_y)) manager->undoRedo(1);
    else if (!ctrl && input.keyDown(SDLK_DELETE)) deleteTicked();
}

void ShellKeys::deleteTicked() {
    const ObjectsManager& manager = *ObjectsManager::dis;
    // A deleted record can remain in the list with its tick, so only ticked records that are not
    // deleted count.
    const bool anyTicked = std::any_of(manager.objects_list.begin(), manager.objects_list.end(),
                                       [](const auto& record) { return record->selected && !record->deleted; });
    // With none ticked the command itself tells so; nothing to confirm.
    if (!anyTicked) return ObjectsManager::dis->delete_selected_objects();
    // The answer comes later, when the manager may be gone, so the callback looks it up again
    // instead of keeping the reference.
    Message("@delete", "@are_you_sure", Message::type::yes_no, "@yes", "@no", Message::icon::confirm, [] {
        if (ObjectsManager* m = ObjectsManager::dis) m->delete_selected_objects();
    });
}

}  // namespace morvane
