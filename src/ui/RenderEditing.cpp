/*
 * Collects the sections at start, binds each button to fold with that section's index, and then
 * sets the initial look. fold changes the flags and apply carries them over to the holder's size
 * and the icon's scale. The click handlers hold plain indices into subsList, so its order must not
 * change while they are registered.
 */
#include "ui/RenderEditing.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/UiListen.h"

namespace morvane {

void RenderEditing::remapReferences(const CloneMap& map) {
    map.remap(contentHolder);
    for (Sub& s : subsList) {
        map.remap(s.holder);
        map.remap(s.button);
        map.remap(s.icon);
    }
}

void RenderEditing::start() {
    subsList.clear();
    // Destroying the old subscriptions unregisters them, so running start again does not leave two
    // listeners on one button.
    clicks_.clear();
    if (Node* holder = contentHolder.get())
        for (const auto& child : holder->children()) {
            if (!child->name().starts_with("Sub")) continue;
            Sub sub;
            sub.holder = Handle<RectTransform>(child->getComponent<RectTransform>());
            // The size must be read before the first fold below shrinks the holder, or the
            // unfolded size would be lost.
            if (sub.holder) sub.size = sub.holder->size();
            if (child->childCount() > 0) {
                Node& buttonNode = child->child(0);
                sub.button = Handle<Button>(buttonNode.getComponent<Button>());
                if (buttonNode.childCount() > 1) sub.icon = NodeHandle(&buttonNode.child(1));
            }
            // This counts sections kept, not children: for children Title, SubA and SubB the
            // indices are 0 and 1.
            const int k = int(subsList.size());
            if (Button* b = sub.button.get()) clicks_.push_back(listen(*b, b->onClick(), [this, k] { fold(k, false); }));
            subsList.push_back(sub);
        }
    // Index -1 matches no section, so all of them fold; the next call then flips section 0 open.
    // In the opposite order section 0 would end up folded.
    fold(-1, true);
    fold(0, false);
}

void RenderEditing::apply(Sub& sub) {
    if (RectTransform* h = sub.holder.get()) {
        const Vector2 size = sub.folded ? subFoldedSize : sub.size;
        h->setSizeWithCurrentAnchors(Axis::Horizontal, size.x);
        h->setSizeWithCurrentAnchors(Axis::Vertical, size.y);
    }
    if (Node* icon = sub.icon.get()) icon->transform().setLocalScale(sub.folded ? iconFliped : Vector3(1, 1, 1));
}

void RenderEditing::fold(int index, bool foldAll) {
    for (int k = 0; k < int(subsList.size()); ++k) {
        Sub& sub = subsList[std::size_t(k)];
        if (k == index) {
            sub.folded = !sub.folded;
        } else if (foldAll) {
            sub.folded = true;
        } else {
            continue;
        }
        apply(sub);
    }
}

}  // namespace morvane
