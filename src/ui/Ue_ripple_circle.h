#pragma once
// One ripple circle: made at the press point, it grows to a size that covers its whole button
// from any press point, stays while the finger is down, then fades once released and destroys
// itself; hidden with its button, it is gone. Growth and fade times are scaled by its speed
// curve.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/SpeedCurve.h"

namespace morvane {

class Graphic;
class RectTransform;

class Ue_ripple_circle final : public Cloneable<Ue_ripple_circle> {
public:
    Handle<RectTransform> rectTransform;
    Handle<Graphic> image;
    /// The image's alpha when the circle started.
    float alpha = 1.0f;
    SpeedCurve curve;
    float duration = 1.0f;
    float duration2 = 1.0f;
    float time = 0.0f;
    /// The button's rectangle.
    Handle<RectTransform> parent;
    /// 0 growing, 1 grown.
    int fase = 0;
    bool released = false;

    void release() { released = true; }
    /// Size factor of a circle at local position `local` in a button whose larger side is `a`:
    /// |local| / a x 2 + 1.5.
    static float coverFactor(Vector2 local, float a);

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool hidden_ = false;
};

}  // namespace morvane
