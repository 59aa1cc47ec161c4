#pragma once
// Turns SDL events into per-frame input state: the touch list (with the left mouse button as a
// touch), mouse buttons, position and wheel, keys and typed text.
//
// Feed every event of a frame with handleEvent(), read the state during the frame, then call
// endFrame() once everything has read it: that forgets this frame's edges. Positions are drawable
// pixels from the bottom-left corner.

#include "platform/input/Touch.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace morvane {

enum class MouseButton { Left, Right, Middle };

class InputSystem {
public:
    // Window size in SDL's window coordinates (mouse events) and drawable size in pixels (what
    // positions are reported in). They differ on high-dpi screens. A zero size (a minimised window)
    // keeps the last one.
    void setSurfaceSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    void handleEvent(const SDL_Event& event);
    void endFrame();

    // Current touches, oldest first. Ended and cancelled touches stay listed for one frame.
    std::span<const Touch> touches() const { return touches_; }
    // The kind the mouse-as-touch reports (a finger unless a pen stand-in asks otherwise).
    void setMouseTouchType(TouchType type) { mouseTouchType_ = type; }

    Vector2 mousePosition() const;
    bool mouseButtonDown(MouseButton button) const { return buttons_[index(button)].down; }
    bool mouseButtonHeld(MouseButton button) const { return buttons_[index(button)].held; }
    bool mouseButtonUp(MouseButton button) const { return buttons_[index(button)].up; }
    // Wheel movement this frame; positive y scrolls up (away from the user), positive x right.
    Vector2 wheelDelta() const { return wheel_; }

    bool keyDown(SDL_Keycode key) const { return keysDown_.contains(key); }
    bool keyHeld(SDL_Keycode key) const { return keysHeld_.contains(key); }
    bool keyUp(SDL_Keycode key) const { return keysUp_.contains(key); }
    // Went down or auto-repeated this frame: what text editing keys (backspace, arrows) follow.
    bool keyPressed(SDL_Keycode key) const { return keysPressed_.contains(key); }
    // Modifiers held at any moment of this frame, so a quick Ctrl+Z whose Ctrl is released within
    // the same frame still reads as a shortcut.
    SDL_Keymod modifiers() const { return frameModifiers_; }

    // UTF-8 text typed this frame.
    std::string_view text() const { return text_; }
    // Opens or closes text entry (the on-screen keyboard or the input method where there is one).
    static void startTextInput();
    static void stopTextInput();
    static bool textInputActive();

private:
    struct ButtonState {
        bool down = false, held = false, up = false;
    };
    // Bookkeeping for touches_[i], kept at the same index.
    struct TouchSource {
        std::int64_t device = 0;  // SDL touch device, or kMouseDevice
        std::int64_t finger = 0;  // SDL finger id
        Vector2 start;  // position at the start of the frame
        bool live = true;  // still on the screen
        // A touch that begins and ends within one frame shows Began first and its end the next frame.
        bool endDeferred = false;
        TouchPhase deferredPhase = TouchPhase::Ended;
    };
    static constexpr std::int64_t kMouseDevice = std::numeric_limits<std::int64_t>::min();

    static std::size_t index(MouseButton button) { return static_cast<std::size_t>(button); }
    void beginTouch(std::int64_t device, std::int64_t finger, Vector2 position, float pressure, TouchType type);
    void moveTouch(std::size_t i, Vector2 position, float pressure);
    void endTouch(std::size_t i, TouchPhase phase);
    std::size_t findLive(std::int64_t device, std::int64_t finger) const;  // touches_.size() when absent
    bool fingerDown() const;
    int freeFingerId() const;

    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event, bool pressed);
    void handleKey(const SDL_KeyboardEvent& event, bool pressed);
    void handleWindow(const SDL_WindowEvent& event);
    void cancelAll();

    int windowWidth_ = 1, windowHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
    std::vector<Touch> touches_;
    std::vector<TouchSource> sources_;
    TouchType mouseTouchType_ = TouchType::Finger;

    int mouseWindowX_ = 0, mouseWindowY_ = 0;
    std::array<ButtonState, 3> buttons_{};
    Vector2 wheel_;

    std::unordered_set<SDL_Keycode> keysDown_, keysHeld_, keysUp_, keysPressed_;
    SDL_Keymod modifiers_ = KMOD_NONE;  // held now
    SDL_Keymod frameModifiers_ = KMOD_NONE;
    std::string text_;
};

}  // namespace morvane
