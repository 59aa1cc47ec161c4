#pragma once
// Foldable sections of a panel: every child of contentHolder whose name begins with "Sub" is a
// section whose first child is its fold button. At start all fold and the first opens; a
// button flips its own section and leaves the others as they are.

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <vector>

namespace morvane {

class Button;
class RectTransform;

class RenderEditing final : public Cloneable<RenderEditing> {
public:
    struct Sub {
        Handle<RectTransform> holder;
        Handle<Button> button;
        /// The button's second child.
        NodeHandle icon;
        /// The holder's unfolded size.
        Vector2 size;
        bool folded = false;
    };

    std::vector<Sub> subsList;
    NodeHandle contentHolder;
    Vector2 subFoldedSize;
    Vector3 iconFliped{1.0f, -1.0f, 1.0f};

    /// Flips section `index`; with `foldAll` every other section folds.
    void fold(int index, bool foldAll);

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    void apply(Sub& sub);

    std::vector<Subscription> clicks_;
};

}  // namespace morvane
