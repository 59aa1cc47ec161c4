/*
 * Passes key presses to the current SaveProject; while its menu is open only Enter and Escape
 * count, so Ctrl+S does nothing then.
 */
#include "projects/ProjectKeys.h"

#include "platform/canvas/InputField.h"
#include "platform/input/InputSystem.h"
#include "projects/SaveProject.h"

namespace morvane {

void ProjectKeys::update() {
    SaveProject* saver = SaveProject::instance;
    if (!saver) return;
    if (saver->menuOpen()) {
        if (input_->keyDown(SDLK_RETURN) || input_->keyDown(SDLK_KP_ENTER)) saver->save_click();
        else if (input_->keyDown(SDLK_ESCAPE)) saver->close_menu();
        return;
    }
    // Each KMOD mask covers the left and right key, so one shared bit is enough.
    if (input_->keyDown(SDLK_s) && (input_->modifiers() & KMOD_CTRL) && !InputField::typing())
        saver->show_menu((input_->modifiers() & KMOD_SHIFT) != 0);
}

}  // namespace morvane
