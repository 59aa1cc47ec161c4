/*
 * Turns each frame's touch list into shared static state that tools can read without holding the
 * component. update() fetches the list, fills the slots, then derives position, edges, hold and
 * the over-UI flags from the first touch; lateUpdate() keeps the tap timer. Order matters inside
 * update(): the slots must be filled before pressure is copied from slot 0, and hold must be
 * settled before the UI latch is decided.
 */
#include "core/Inputs.h"

#include "core/WaitingScreen.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Clock.h"
#include "platform/canvas/EventSystem.h"
#include "platform/scene/UpdateOrder.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

float parseSetting(const std::string& text) { return NumberFormat::parseFloat(text).value_or(0.0f); }

}  // namespace

std::array<Inputs::Touch, Inputs::kSlots> Inputs::Touches{};

Inputs::Inputs() {
    instance = this;
    resetState();
    pointerOverUI = [](Vector2 screenPoint) {
        const EventSystem* events = EventSystem::current();
        return events && events->isPointOverGameObject(screenPoint);
    };
}

Inputs::~Inputs() {
    // A newer instance may already own the pointer, and destroying the older one must not clear
    // it.
    if (instance == this) instance = nullptr;
}

void Inputs::resetState() {
    Touches.fill(Touch{});
    penSupported = false;
    positon = oldPositon = Vector3();
    down = up = previewUp = hold = false;
    touchCount = 0;
    pressure = 1.0f;
    isOverUI = wasOverUi = false;
    lastTapTime = kTapTimeCap;
}

int Inputs::updateOrder() const { return UpdateOrder::Input; }
int Inputs::lateUpdateOrder() const { return UpdateOrder::InputReset; }

float Inputs::min_pressure() const { return parseSetting(edittext_min_pressure); }
float Inputs::max_pressure() const { return parseSetting(edittext_max_pressure); }
float Inputs::smooth_pressure() const { return std::clamp(parseSetting(edittext_smooth_pressure), 0.0f, 1.0f); }

float Inputs::stylusPressure(float raw, float minPressure, float maxPressure) {
    // Zero is caught before the division. With minimum 0.1 and maximum 2, a raw 0.5 gives 0.1 +
    // 0.25 = 0.35, while a raw 2 gives 1.1, clamped to 1.
    if (maxPressure == 0.0f) return 1.0f;
    const float value = minPressure + raw / maxPressure;
    if (!std::isfinite(value)) return 1.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

void Inputs::refreshSlots(std::span<const ::morvane::Touch> touches) {
    const bool plugin = MainActivity != nullptr;
    if (plugin) {
        const std::span<const float> pluginPressure = MainActivity->touch_pressure();
        const std::span<const int> pluginType = MainActivity->touch_type();
        touch_pressure.assign(pluginPressure.begin(), pluginPressure.end());
        touch_type.assign(pluginType.begin(), pluginType.end());
        if (!firstGet) {
            penSupported = MainActivity->penSupported();
            firstGet = true;
        }
    }
    const float minimum = min_pressure();
    const float maximum = max_pressure();
    const float smoothing = smooth_pressure();
    // A new first touch restarts the smoothing of all slots at the minimum, so a stroke does not
    // inherit the pressure of the one before.
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) pressures.fill(minimum);

    // Touches past the twentieth get no slot, though touchCount still includes them.
    const std::size_t count = std::min(touches.size(), kSlots);
    for (std::size_t i = 0; i < count; ++i) {
        const ::morvane::Touch& touch = touches[i];
        Touch& slot = Touches[i];
        slot.Position = Vector3(touch.position, 0.0f);
        // Without the plug-in (or past the end of its arrays) the platform's own values stand in.
        const bool fromPlugin = plugin && i < touch_pressure.size() && i < touch_type.size();
        const float raw = fromPlugin ? touch_pressure[i] : touch.pressure;
        const bool stylus = fromPlugin ? touch_type[i] != 0 : touch.type == TouchType::Stylus;
        slot.type = stylus ? Touch::Type::stylus : Touch::Type::finger;
        if (stylus) {
            const float target = stylusPressure(raw, minimum, maximum);
            // Closes a fraction of the gap each frame: from 0 towards 0.8 with smoothing 0.5 it
            // reaches 0.4, then 0.6. Smoothing 1 follows the pen at once; 0 never moves.
            pressures[i] += (target - pressures[i]) * smoothing;
            slot.Pressure = pressures[i];
        } else {
            slot.Pressure = raw;
        }
        if (touch.type == TouchType::Stylus) slot.type = Touch::Type::stylus;
    }
}

void Inputs::update() {
    down = up = previewUp = false;
    const std::span<const ::morvane::Touch> touches = touchSource ? touchSource() : std::span<const ::morvane::Touch>();
    refreshSlots(touches);
    touchCount = int(touches.size());
    // Without a touch positon stays at the last touched point, so the two become equal and the
    // movement reads as zero.
    oldPositon = positon;
    if (touches.empty()) {
        hold = false;
    } else {
        const ::morvane::Touch& first = touches.front();
        positon = Vector3(first.position, 0.0f);
        down = first.phase == TouchPhase::Began;
        up = first.phase == TouchPhase::Ended;
        pressure = Touches[0].Pressure;
        hold = true;
        previewUp = up;
    }
    isOverUI = !touches.empty() && (WaitingScreen::isOn() || (pointerOverUI && pointerOverUI(touches.front().position)));
    // Retaken in each held frame under the waiting screen, so the touch still counts as over the
    // UI after that screen closes. The frame of the release still has hold set, so the latch
    // survives until the first frame without touches.
    if (down || (hold && WaitingScreen::isOn())) wasOverUi = isOverUI;
    if (!hold) wasOverUi = false;
}

void Inputs::lateUpdate() {
    // The last step may overshoot the cap: 4.99 + 0.02 stops at 5.01. The reset comes after
    // update(), so in the frame of a press readers still see the time since the previous one.
    if (lastTapTime < kTapTimeCap) lastTapTime += Clock::main().deltaTime();
    if (down) lastTapTime = 0.0f;
}

}  // namespace morvane
