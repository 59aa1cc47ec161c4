/*
 * Turns the platform's current input into a UiInputFrame and hands an event system the callbacks
 * that fetch it. uiInputFrom builds a new frame on each call from what InputSystem reports, so no
 * state is kept here between frames. connectEventSystem installs it as the input source, next to
 * callbacks for SDL text entry and the clipboard.
 */
#include "platform/canvas/InputSystemFeed.h"

#include "platform/canvas/EventSystem.h"
#include "platform/input/InputSystem.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_stdinc.h>

#include <utility>

namespace morvane {

namespace {

PointerPhase phaseOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return PointerPhase::Began;
        case TouchPhase::Moved: return PointerPhase::Moved;
        case TouchPhase::Stationary: return PointerPhase::Stationary;
        case TouchPhase::Ended: return PointerPhase::Ended;
        case TouchPhase::Canceled: return PointerPhase::Canceled;
    }
    // Reached only when the value matches none of the enumerators; such a touch counts as
    // canceled.
    return PointerPhase::Canceled;
}

// A key missing from this table never reaches frame.keys. Return and keypad Enter both become
// Enter.
constexpr std::pair<SDL_Keycode, UiKey> kKeys[] = {
    {SDLK_LEFT, UiKey::Left},   {SDLK_RIGHT, UiKey::Right},       {SDLK_UP, UiKey::Up},         {SDLK_DOWN, UiKey::Down},
    {SDLK_HOME, UiKey::Home},   {SDLK_END, UiKey::End},           {SDLK_BACKSPACE, UiKey::Backspace},
    {SDLK_DELETE, UiKey::Delete}, {SDLK_RETURN, UiKey::Enter},    {SDLK_KP_ENTER, UiKey::Enter},
    {SDLK_ESCAPE, UiKey::Escape}, {SDLK_TAB, UiKey::Tab},         {SDLK_a, UiKey::A},           {SDLK_c, UiKey::C},
    {SDLK_v, UiKey::V},         {SDLK_x, UiKey::X},
};

}  // namespace

UiInputFrame uiInputFrom(const InputSystem& input) {
    UiInputFrame frame;
    bool anyTouch = false;
    for (const Touch& touch : input.touches()) {
        frame.pointers.push_back({touch.fingerId, touch.position, phaseOf(touch.phase)});
        anyTouch = true;
    }
    const Vector2 mouse = input.mousePosition();
    // A listed touch in any phase, even Ended, keeps the hover pointer out of the frame.
    if (!anyTouch) frame.pointers.push_back({kHoverPointerId, mouse, PointerPhase::Hover});
    frame.scrollDelta = input.wheelDelta();
    frame.scrollPosition = mouse;
    const SDL_Keymod mod = input.modifiers();
    const bool shift = (mod & KMOD_SHIFT) != 0;
    // Ctrl and the GUI key (Command on a Mac) both count as control.
    const bool control = (mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    // Keys are added in table order, not in the order pressed: Backspace and Left in one frame
    // arrive as Left, Backspace.
    for (const auto& [sym, key] : kKeys)
        if (input.keyPressed(sym)) frame.keys.push_back({key, shift, control});
    frame.text = std::string(input.text());
    return frame;
}

void connectEventSystem(EventSystem& events, const InputSystem& input) {
    events.setInputSource([&input] { return uiInputFrom(input); });
    events.setTextInputHandler([](bool on) {
        if (on) InputSystem::startTextInput();
        else InputSystem::stopTextInput();
    });
    events.setClipboard(
        [] {
            char* text = SDL_GetClipboardText();
            std::string out = text ? text : "";
            // SDL allocates the string it returns, so it is copied first and then released with
            // SDL_free.
            SDL_free(text);
            return out;
        },
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

}  // namespace morvane
