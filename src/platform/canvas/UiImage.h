#pragma once
// A sprite in the node's rectangle, tinted by the colour: stretched (Simple) or 9-sliced
// (Sliced: the corners keep their size, edges and centre stretch). Without a sprite it is a
// plain rectangle in the colour. Its preferred size is the sprite's size.
//
// With alphaHitTestMinimumThreshold above 0, pointer rays pass through pixels of the sprite
// whose alpha is below the threshold.

#include "platform/base/Vector4.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/ILayoutElement.h"
#include "platform/scene/Cloneable.h"

#include <memory>

namespace morvane {

class Sprite;

class UiImage final : public Cloneable<UiImage, Graphic>, public ILayoutElement {
public:
    enum class Type { Simple, Sliced };

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite);
    Type type() const { return type_; }
    void setType(Type type);
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool on);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on);
    /// Scales the slice borders: 2 draws them at half their size.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void setPixelsPerUnitMultiplier(float multiplier);
    float alphaHitTestMinimumThreshold() const { return alphaThreshold_; }
    void setAlphaHitTestMinimumThreshold(float threshold) { alphaThreshold_ = threshold; }

    std::shared_ptr<Texture> mainTexture() override;
    bool raycastHit(Vector2 localPoint) const override;

    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredWidth() const override { return preferredSize().x; }
    float preferredHeight() const override { return preferredSize().y; }

protected:
    void onPopulateMesh(VertexHelper& vh) override;

private:
    Vector2 preferredSize() const;
    /// The rectangle drawn (the node's rect, narrowed for preserveAspect).
    Rect drawnRect() const;
    /// Slice borders in layout units (left, bottom, right, top), shrunk to fit `rect`.
    Vector4 adjustedBorders(const Rect& rect) const;
    void populateSimple(VertexHelper& vh) const;
    void populateSliced(VertexHelper& vh) const;

    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
    float alphaThreshold_ = 0.0f;
};

}  // namespace morvane
