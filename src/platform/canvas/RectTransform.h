#pragma once
// The rectangle of a UI node, placed inside its parent's rectangle by anchors:
//   size              = parent size * (anchorMax - anchorMin) + sizeDelta
//   reference point   = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//   local position xy = reference point + anchoredPosition
// and rect() spans from -pivot * size to (1 - pivot) * size in the node's local space. The
// node's Transform carries the resulting local position together with the rotation about the
// view axis and the scale, so the scene graph's parenting and sibling order are the UI tree.
//
// Code that moves the node through its Transform (setPosition, SetParent keeping the world
// placement) is followed: the anchored position is read back from the new local position. A
// move under another parent that keeps the local values keeps the anchored position.

#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <array>
#include <cstdint>

namespace morvane {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Bottom, Top };

class RectTransform final : public Cloneable<RectTransform> {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vector2 anchor);
    void setAnchorMax(Vector2 anchor);
    void setAnchors(Vector2 min, Vector2 max);
    void setPivot(Vector2 pivot);
    void setAnchoredPosition(Vector2 position);
    void setSizeDelta(Vector2 sizeDelta);

    /// Lower-left corner relative to the lower-left anchor, and upper-right corner relative to
    /// the upper-right anchor.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 offset);
    void setOffsetMax(Vector2 offset);

    /// Rotation about the view axis (local z) in degrees, and the 2-D scale (z stays 1).
    float rotation() const;
    void setRotation(float degrees);
    Vector2 scale() const;
    void setScale(Vector2 scale);

    /// Makes the size along `axis` equal `size`, keeping the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to one parent edge at `inset` from it with `size` along that axis
    /// (what layout groups use to place children).
    void setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    /// The rectangle in the node's local space (its min corner is -pivot * size).
    Rect rect() const;
    /// The rectangle it has under a parent whose rectangle is `parent`: rect() asks every
    /// parent up to the root, so a walk down a tree passes each rectangle on instead.
    Rect rectIn(const Rect& parent) const;
    Vector2 size() const { return rect().size(); }
    /// Corners in local and world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;

    /// The parent node's rect transform, or nullptr.
    RectTransform* parentRect() const;

    /// Writes the anchored placement into the Transform (after reading back direct moves).
    void refresh();
    /// refresh() for every rect transform from the topmost one above this down to this one.
    void refreshFromRoot();
    /// refresh() for this one and every rect transform below it, parents first.
    void refreshSubtree();
    /// refresh() under a parent whose rectangle is `parent` (see rectIn).
    void refreshIn(const Rect& parent);

    /// Size and parent as they were when the canvas last took note; tells the canvas that the
    /// rectangle changed size or moved to another parent since (which dirties layouts). `size`
    /// is the current size(), which the canvas's walk already knows.
    bool changedSinceNoted(Vector2 size) const;
    void noteCurrentState(Vector2 size);
    Node* notedParent() const { return notedParent_.get(); }

    void remapReferences(const CloneMap& map) override;

    /// Counts changes that can move or resize a rectangle (a setter, a show or hide, a new
    /// parent), so that the canvas can skip its walk over a still tree.
    static std::uint64_t changeCount() { return changes_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onTransformParentChanged() override;

private:
    Vector2 anchorReference() const { return anchorReferenceIn(parentRectOrZero()); }
    Vector2 anchorReferenceIn(const Rect& parent) const;
    void refreshSubtreeIn(const Rect& parent);
    /// Rect of the parent, or an empty rect at the origin for a root.
    Rect parentRectOrZero() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    /// Local x and y last written to the Transform; a different value there means a direct move.
    mutable Vector2 written_;
    Vector2 notedSize_{-1.0f, -1.0f};
    NodeHandle notedParent_;

    static inline std::uint64_t changes_ = 0;
};

}  // namespace morvane
