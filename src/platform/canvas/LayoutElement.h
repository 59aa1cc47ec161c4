/*
 * Keeps a minimum, preferred and flexible size per axis and reports them through ILayoutElement.
 * The size setters share one private helper that writes the field and marks the layout for
 * rebuilding only if the value differs. Enabling and disabling mark it as well.
 */
#pragma once
// Overrides the sizes a node reports to layouts. Values below 0 are unset (the node's other
// elements decide); ignoreLayout takes the node out of its parent's layout altogether.

#include "platform/canvas/ILayoutElement.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class LayoutElement final : public Cloneable<LayoutElement>, public ILayoutElement {
public:
    // Read by LayoutGroup::collectChildren, which heeds it only while this component is active and
    // enabled.
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool on);

    float minWidth() const override { return min_[0]; }
    float minHeight() const override { return min_[1]; }
    float preferredWidth() const override { return preferred_[0]; }
    float preferredHeight() const override { return preferred_[1]; }
    float flexibleWidth() const override { return flexible_[0]; }
    float flexibleHeight() const override { return flexible_[1]; }
    int layoutPriority() const override { return priority_; }
    void setMinWidth(float v) { set(min_[0], v); }
    void setMinHeight(float v) { set(min_[1], v); }
    void setPreferredWidth(float v) { set(preferred_[0], v); }
    void setPreferredHeight(float v) { set(preferred_[1], v); }
    void setFlexibleWidth(float v) { set(flexible_[0], v); }
    void setFlexibleHeight(float v) { set(flexible_[1], v); }
    void setLayoutPriority(int priority);

protected:
    // A disabled element no longer counts in layout passes, so switching it either way can change
    // the result around it.
    void onEnable() override { setDirty(); }
    void onDisable() override { setDirty(); }

private:
    void set(float& field, float value);
    void setDirty();

    bool ignoreLayout_ = false;
    // In these arrays index 0 is the width and index 1 the height.
    float min_[2] = {-1.0f, -1.0f};
    float preferred_[2] = {-1.0f, -1.0f};
    float flexible_[2] = {-1.0f, -1.0f};
    int priority_ = 1;
};

}  // namespace morvane
