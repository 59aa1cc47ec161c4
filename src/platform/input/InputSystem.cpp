/*
 * Folds a stream of SDL events into state that can be polled during a frame. handleEvent() sends
 * each event to a handler, which updates the touch list, buttons, keys, wheel or text; endFrame()
 * then drops what lasted one frame and carries the rest over. Fingers and the left mouse button
 * share one path, beginTouch(), moveTouch() and endTouch(). touches_ and sources_ are parallel
 * arrays, so whatever adds, removes or reorders entries must treat both alike.
 */
#include "platform/input/InputSystem.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace morvane {

namespace {

// NaN and infinity count as full pressure; finite values are clamped, so 1.7 becomes 1.
float sanePressure(float pressure) { return std::isfinite(pressure) ? std::clamp(pressure, 0.0f, 1.0f) : 1.0f; }

// Returns false for other buttons and leaves the output unset, so callers must check the result
// before reading it.
bool toButton(Uint8 sdlButton, MouseButton& button) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: button = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: button = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; return true;
    default: return false;
    }
}

}  // namespace

void InputSystem::setSurfaceSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // Together with the initial values of 1, this keeps all four sizes positive, which the
    // divisions in mousePosition() and handleWindow() rely on.
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;  // minimised
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
}

// Kept in window coordinates and converted on reading, so a resize without motion still reads right.
Vector2 InputSystem::mousePosition() const {
    // SDL counts y downwards from the top, so it is flipped after scaling. With a window 600 high
    // and 1200 pixels, a mouse y of 100 scales to 200 and reads as 1000.
    return {float(mouseWindowX_) * float(pixelWidth_) / float(windowWidth_),
            float(pixelHeight_) - float(mouseWindowY_) * float(pixelHeight_) / float(windowHeight_)};
}

void InputSystem::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // SDL's echo of a finger
        mouseWindowX_ = event.motion.x;
        mouseWindowY_ = event.motion.y;
        // A mouse touch is live only while the left button holds it, so plain hovering just
        // updates the stored position.
        if (std::size_t i = findLive(kMouseDevice, 0); i < touches_.size()) moveTouch(i, mousePosition(), 1);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN); break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With flipped (natural) scrolling SDL reports reversed values; negating them keeps
        // positive y meaning up.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        wheel_ += Vector2(event.wheel.preciseX, event.wheel.preciseY) * sign;
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key, event.type == SDL_KEYDOWN); break;
    // Appended, since several text events can arrive in one frame; the length is bounded by the
    // event's fixed array.
    case SDL_TEXTINPUT: text_.append(event.text.text, strnlen(event.text.text, sizeof event.text.text)); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    default: break;
    }
}

void InputSystem::handleFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's echo of the mouse; the mouse has its own touch
    // SDL gives finger coordinates as 0 to 1 from the top left. With 1200 pixels of height, a y of
    // 0.25 becomes 900 from the bottom.
    const Vector2 position(event.x * float(pixelWidth_), (1.0f - event.y) * float(pixelHeight_));
    const float pressure = sanePressure(event.pressure);
    const std::size_t i = findLive(event.touchId, event.fingerId);
    if (i == touches_.size()) {
        if (event.type == SDL_FINGERDOWN)
            beginTouch(event.touchId, event.fingerId, position, pressure, TouchType::Finger);
        return;  // motion or lift of a touch we never saw begin (or already cancelled)
    }
    // A lift carries a position too, so it is applied before the touch ends.
    moveTouch(i, position, pressure);
    if (event.type == SDL_FINGERUP) endTouch(i, TouchPhase::Ended);
}

void InputSystem::handleMouseButton(const SDL_MouseButtonEvent& event, bool pressed) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    mouseWindowX_ = event.x;
    mouseWindowY_ = event.y;
    MouseButton button;
    if (!toButton(event.button, button)) return;
    ButtonState& state = buttons_[index(button)];
    if (pressed) {
        state.down = state.held = true;
    } else {
        // Only a held button reports a release. After cancelAll() has ended the press, a late
        // button-up event adds no second one.
        state.up = state.held;
        state.held = false;
    }
    if (button != MouseButton::Left) return;
    const std::size_t i = findLive(kMouseDevice, 0);
    // The mouse starts a touch only if it has none live and no finger is down. The button state
    // above is recorded either way.
    if (pressed && i == touches_.size() && !fingerDown())
        beginTouch(kMouseDevice, 0, mousePosition(), 1, mouseTouchType_);
    if (!pressed && i < touches_.size()) {
        moveTouch(i, mousePosition(), 1);
        endTouch(i, TouchPhase::Ended);
    }
}

void InputSystem::handleKey(const SDL_KeyboardEvent& event, bool pressed) {
    const SDL_Keycode key = event.keysym.sym;
    modifiers_ = SDL_Keymod(event.keysym.mod);
    // Gathers every modifier seen in the frame; endFrame() resets it to those still held.
    frameModifiers_ = SDL_Keymod(frameModifiers_ | modifiers_);
    if (pressed) {
        keysPressed_.insert(key);
        // Auto-repeat counts for keysPressed_ alone, so keysDown_ keeps meaning a real press.
        if (event.repeat) return;
        keysDown_.insert(key);
        keysHeld_.insert(key);
    } else if (keysHeld_.erase(key)) {
        // Reached only if the key was recorded as held, so a release that follows cancelAll() is
        // not reported again.
        keysUp_.insert(key);
    }
}

void InputSystem::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        cancelAll();
    } else if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Keep the pixels-per-point ratio until the owner reports the exact drawable size.
        setSurfaceSize(event.data1, event.data2, int(std::lround(double(event.data1) * pixelWidth_ / windowWidth_)),
                       int(std::lround(double(event.data2) * pixelHeight_ / windowHeight_)));
    }
}

// Losing focus means the releases will go elsewhere: end everything held now rather than leave it stuck.
void InputSystem::cancelAll() {
    for (std::size_t i = 0; i < touches_.size(); ++i)
        if (sources_[i].live) endTouch(i, TouchPhase::Canceled);
    for (ButtonState& state : buttons_) {
        // Keeps a release already seen this frame and adds one for a button still held.
        state.up = state.up || state.held;
        state.held = false;
    }
    // Held keys must be copied to keysUp_ before the set is cleared, or their releases would be
    // lost.
    keysUp_.insert(keysHeld_.begin(), keysHeld_.end());
    keysHeld_.clear();
    modifiers_ = KMOD_NONE;
}

void InputSystem::beginTouch(std::int64_t device, std::int64_t finger, Vector2 position, float pressure,
                             TouchType type) {
    // The new entry goes to the end of both arrays, which keeps their indices matched and the list
    // oldest first.
    touches_.push_back({.fingerId = freeFingerId(), .position = position, .phase = TouchPhase::Began, .type = type,
                        .pressure = pressure});
    sources_.push_back({.device = device, .finger = finger, .start = position});
}

void InputSystem::moveTouch(std::size_t i, Vector2 position, float pressure) {
    Touch& touch = touches_[i];
    touch.position = position;
    // Measured from where the frame began, so several motions in one frame add up: from x = 10 to
    // 14 and then 20 gives 10, not 6.
    touch.deltaPosition = position - sources_[i].start;
    touch.pressure = pressure;
    // Began is left alone so readers see the start of a touch, and Moved stays even if the touch
    // returns to its starting point.
    if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vector2::zero) touch.phase = TouchPhase::Moved;
}

void InputSystem::endTouch(std::size_t i, TouchPhase phase) {
    TouchSource& source = sources_[i];
    // No longer found by findLive() from here on, so a new press by the same device and finger
    // gets a new entry, even while this one is still listed.
    source.live = false;
    if (touches_[i].phase == TouchPhase::Began) {
        source.endDeferred = true;
        source.deferredPhase = phase;
    } else {
        touches_[i].phase = phase;
    }
}

std::size_t InputSystem::findLive(std::int64_t device, std::int64_t finger) const {
    for (std::size_t i = 0; i < sources_.size(); ++i)
        if (sources_[i].live && sources_[i].device == device && sources_[i].finger == finger) return i;
    return touches_.size();
}

bool InputSystem::fingerDown() const {
    return std::any_of(sources_.begin(), sources_.end(),
                       [](const TouchSource& s) { return s.live && s.device != kMouseDevice; });
}

// Picks the smallest id not in the list: with 0 and 2 taken it gives 1. Ended touches keep their
// id until endFrame() drops them.
int InputSystem::freeFingerId() const {
    int id = 0;
    while (std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; })) ++id;
    return id;
}

// Compacts both arrays in place. kept never passes i, so no unread entry is overwritten, and the
// order of the survivors is preserved.
void InputSystem::endFrame() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        const TouchPhase phase = touches_[i].phase;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) continue;
        Touch touch = touches_[i];
        TouchSource source = sources_[i];
        // A deferred end surfaces here, for the coming frame; the next endFrame() then removes the
        // touch.
        touch.phase = source.endDeferred ? source.deferredPhase : TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero;
        source.endDeferred = false;
        // The next frame's movement is measured from this position.
        source.start = touch.position;
        touches_[kept] = touch;
        sources_[kept] = source;
        ++kept;
    }
    touches_.resize(kept);
    sources_.resize(kept);

    for (ButtonState& state : buttons_) state.down = state.up = false;
    wheel_ = Vector2::zero;
    keysDown_.clear();
    keysUp_.clear();
    keysPressed_.clear();
    frameModifiers_ = modifiers_;
    text_.clear();
}

void InputSystem::startTextInput() { SDL_StartTextInput(); }

void InputSystem::stopTextInput() { SDL_StopTextInput(); }

bool InputSystem::textInputActive() { return SDL_IsTextInputActive() == SDL_TRUE; }

}  // namespace morvane
