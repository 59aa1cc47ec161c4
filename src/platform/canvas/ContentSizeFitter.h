#pragma once
// Sizes its own rectangle to the min or preferred size its node reports (for instance a column
// growing with its rows, or a label with its text), separately per axis.

#include "platform/canvas/ILayoutController.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class ContentSizeFitter final : public Cloneable<ContentSizeFitter>, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    void setHorizontalFit(FitMode mode);
    void setVerticalFit(FitMode mode);

    void setLayoutHorizontal() override { fitAlongAxis(0); }
    void setLayoutVertical() override { fitAlongAxis(1); }

protected:
    void onEnable() override { setDirty(); }
    void onDisable() override { setDirty(); }

private:
    void fitAlongAxis(int axis);
    void setDirty();

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace morvane
