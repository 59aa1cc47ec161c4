#pragma once
// Keeps a list's scroll position while it is hidden: saved when it hides, restored when it
// shows again; in memory only.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class RectTransform;
class ScrollRect;

class ScrollSave final : public Cloneable<ScrollSave> {
public:
    Handle<RectTransform> main_container;
    Handle<ScrollRect> scrollView;
    float scroll_pos = 0.0f;

    void load_scroll();
    void save_scroll();
    void reset_scroll();

    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override { load_scroll(); }
    void onDisable() override { save_scroll(); }

private:
    /// Runs `change` with the scroll view's movement unrestricted, then elastic again.
    template <class F>
    void unrestricted(F change);
};

}  // namespace morvane
