/*
 * Turns shortcut keys into calls on the camera rig, once per update. The whole pass is skipped
 * when there is no rig or a text field has the keyboard. The key tests are independent, so two
 * shortcuts in one frame both act, in code order.
 */
#include "viewport/ViewKeys.h"

#include "platform/gfx/Camera.h"
#include "platform/input/InputSystem.h"
#include "viewport/Cam.h"

#include <initializer_list>

namespace morvane {
namespace {

bool anyDown(const InputSystem& input, std::initializer_list<SDL_Keycode> keys) {
    for (SDL_Keycode key : keys)
        if (input.keyDown(key)) return true;
    return false;
}

}  // namespace

void ViewKeys::update() {
    Cam* rig = Cam::dis;
    if (!rig || (textFieldFocused && textFieldFocused())) return;
    const InputSystem& input = *input_;
    const bool ctrl = (input.modifiers() & KMOD_CTRL) != 0;
    if (anyDown(input, {SDLK_1, SDLK_KP_1})) rig->setViewRotaion(ctrl ? Cam::Back : Cam::Front);
    if (anyDown(input, {SDLK_3, SDLK_KP_3})) rig->setViewRotaion(ctrl ? Cam::Left : Cam::Right);
    if (anyDown(input, {SDLK_7, SDLK_KP_7})) rig->setViewRotaion(ctrl ? Cam::Bottom : Cam::Top);
    // The preset count, one past the last preset index, asks for the opposite view.
    if (anyDown(input, {SDLK_9, SDLK_KP_9})) rig->setViewRotaion(int(rig->rotations.size()));
    // The projection is read from the camera itself, so the key does nothing without one.
    if (anyDown(input, {SDLK_5, SDLK_KP_5, SDLK_p}) && rig->cam) rig->setCamMode(rig->cam->orthographic ? 0 : 1);
    if (anyDown(input, {SDLK_f, SDLK_KP_PERIOD})) rig->frameCurrent();
}

}  // namespace morvane
