#pragma once
// A titled section of a panel that folds its content away and remembers whether it is folded.
// Folding or unfolding it can fold the other sections under the same parent; their folds are
// not stored, so each comes back in its own stored state after a restart.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"
#include "ui/UIComponent.h"

#include <string>

namespace morvane {

class RectTransform;
class UiText;

class Ue_container_collapsable final : public Cloneable<Ue_container_collapsable>, public UIComponent {
public:
    Ue_container_collapsable();

    std::string title = "title";
    Handle<UiText> text_title;
    /// Shown exactly while the section is expanded.
    NodeHandle content;
    /// The fold arrow: turned by -90 degrees while folded.
    Handle<RectTransform> image_icon;
    bool collapse_on_expand_neighbors = false;
    /// The default; after start, the loaded state.
    bool start_collapsed = false;
    bool collapsed = false;
    /// The section's header button: a click toggles the section.
    NodeHandle button;

    /// Flips, applies and stores the state; folds the neighbours when asked to.
    void toggle();
    /// Sets and applies the state without storing it.
    void set_collapsed(bool col);
    /// Folds every other expanded section among the descendants of this one's parent.
    void collapse_neighbors();
    void update_ui();
    void update_state();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void onEnable() override;

private:
    void refreshAbove();

    Subscription language_;
    Subscription click_;
};

}  // namespace morvane
