#pragma once
// Falloffs (single instance Falloffs::dis): a strip of falloff presets, one button per curve
// with the curve drawn on it; a click selects the preset. The brushes take their falloff from the
// brush settings' curve widget, not from here: only getFalloff and getCurrent read the preset.

#include "core/AnimationCurve.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <vector>

namespace morvane {

class Falloffs final : public Cloneable<Falloffs> {
public:
    static inline Falloffs* dis = nullptr;
    /// The selected preset.
    static inline int currentFalloff = 0;

    /// The presets; the built-in curves unless replaced before start.
    std::vector<AnimationCurve> falloffsList = builtInCurves();
    int texSize = 80;
    int offset = 10;
    int thikness = 2;
    /// Points of each drawn curve.
    int points = 30;

    /// The selected curve at t (0 without presets).
    static float getFalloff(float t);
    /// The selected curve (none without presets).
    static const AnimationCurve* getCurrent();
    /// Smooth, linear, sharp, flat-top and constant falloffs over 0..1.
    static std::vector<AnimationCurve> builtInCurves();
    /// Point j of the drawn curve: (j, floor(curve(j / points) * points) clamped to 0..points).
    static std::vector<Vector2> curvePoints(const AnimationCurve& curve, int points);

    /// Makes `index` the selected preset and recolours the buttons.
    void select(int index);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void colour();

    std::vector<NodeHandle> buttons_;
    std::vector<Subscription> clicks_;
};

}  // namespace morvane
