#pragma once
// The shared input state every tool reads during the frame: the first touch's position and its
// down, hold and up edges, the pen pressure, whether the touch is over the UI (now, and latched
// when it began), the time since the last press, and twenty touch slots with position,
// pressure and finger-or-stylus kind. Written only here, once per frame in the early pass
// (before every reader) and the late pass; what a gesture means is left to the tools.
// On the desktop the mouse is the first touch while its left button is held.

#include "core/StylusPlugin.h"
#include "platform/base/Vector3.h"
#include "platform/input/Touch.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace morvane {

class Inputs : public Component {
public:
    struct Touch {
        enum class Type { finger = 0, stylus = 1 };
        /// Screen pixels from the bottom-left; z is 0.
        Vector3 Position;
        float Pressure = 1.0f;
        Type type = Type::finger;
    };

    static constexpr std::size_t kSlots = 20;
    /// lastTapTime stops growing at the first value at or above this.
    static constexpr float kTapTimeCap = 5.0f;

    static inline Inputs* instance = nullptr;
    /// The stylus plug-in; none on the desktop.
    static inline std::shared_ptr<const StylusPlugin> MainActivity;
    /// One slot per touch index; slots of indexes no longer touched keep their last contents.
    static std::array<Touch, kSlots> Touches;
    static inline bool penSupported = false;
    static inline Vector3 positon;
    static inline Vector3 oldPositon;
    static inline bool down = false;
    static inline bool up = false;
    static inline bool previewUp = false;
    static inline bool hold = false;
    /// Touches this frame (the mouse counts as one while its button is held).
    static inline int touchCount = 0;
    static inline float pressure = 1.0f;
    /// Also true while the waiting screen is up: no touch reaches the view or the brush then.
    static inline bool isOverUI = false;
    /// Latched when the touch began; a touch held while the waiting screen comes up counts as
    /// one that began over the UI.
    static inline bool wasOverUi = false;
    /// Seconds since the primary pointer last went down, counting up to 5.
    static inline float lastTapTime = kTapTimeCap;

    Inputs();
    ~Inputs() override;

    /// The platform's touch list of this frame.
    std::function<std::span<const ::morvane::Touch>()> touchSource;
    /// Whether a UI element lies under a screen point; by default the current event system's
    /// answer for the layout on screen, which holds in the frame a touch begins (the latch
    /// below is taken then, before the event system has seen the touch).
    std::function<bool(Vector2 screenPoint)> pointerOverUI;

    /// The pen settings as their value fields hold them; a text that does not parse reads as 0.
    std::string edittext_min_pressure = "0";
    std::string edittext_max_pressure = "1";
    std::string edittext_smooth_pressure = "1";

    bool firstGet = false;
    /// The plug-in's arrays as read this frame.
    std::vector<float> touch_pressure;
    std::vector<int> touch_type;
    /// Smoothing state per touch index.
    std::array<float, kSlots> pressures{};

    float min_pressure() const;
    float max_pressure() const;
    /// Clamped to 0..1.
    float smooth_pressure() const;
    /// Stylus pressure before smoothing: min(minimum + raw / maximum, 1), at least 0; a maximum
    /// of 0, or any other setting that gives no number, gives 1.
    static float stylusPressure(float raw, float minPressure, float maxPressure);

    /// Puts every shared field back to its start value (a new screen, tests).
    static void resetState();

    int updateOrder() const override;
    int lateUpdateOrder() const override;

protected:
    void update() override;
    void lateUpdate() override;

private:
    void refreshSlots(std::span<const ::morvane::Touch> touches);
};

}  // namespace morvane
