#pragma once
// Slides a menu in from the left in six steps each time it is shown; hidden, it waits at the
// start position. animateOutIn slides it out to the left and back in.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class RectTransform;

class MenuAnimate final : public Cloneable<MenuAnimate> {
public:
    /// The node's rectangle (its own when unset).
    Handle<RectTransform> rt;

    void animateOutIn();

    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    RectTransform* rect() const;
    /// The horizontal anchored position from `from` to `to` in six steps, 0.005 s of real time apart.
    Task slide(float from, float to);
    Task slideIn();
    Task outIn();
    void setX(float x);

    TaskHandle task_;
};

}  // namespace morvane
