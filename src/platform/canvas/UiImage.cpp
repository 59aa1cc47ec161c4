/*
 * Builds the mesh for a sprite or plain rectangle and answers whether a point hits a sufficiently
 * opaque pixel of it. onPopulateMesh() picks one stretched quad or up to nine slices; raycastHit()
 * makes the same choice and reuses drawnRect() or adjustedBorders(), then maps the point back to a
 * sprite pixel. Drawing and hit testing must keep sharing that geometry, or clicks would land on
 * pixels other than those shown.
 */
#include "platform/canvas/UiImage.h"

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Sprite.h"
#include "platform/gfx/Texture.h"

#include <algorithm>

namespace morvane {

namespace {

// Sprite pixel for a coordinate along one axis of a sliced rectangle: the borders map one to
// one (as shrunk), the middle stretches.
float slicedToPixel(float p, float size, float border0, float border1, float pixels0, float pixels1, float spritePixels) {
    // With borders of 8 units holding 16 pixels each, size 100 and a 64-pixel sprite, p = 4 gives
    // pixel 8, p = 96 gives 56 and p = 50 gives 16 + 42 / 84 * 32 = 32. The checks for zero
    // borders and a zero middle avoid dividing by zero.
    if (p < border0) return border0 > 0.0f ? p / border0 * pixels0 : 0.0f;
    if (p > size - border1) return border1 > 0.0f ? spritePixels - (size - p) / border1 * pixels1 : spritePixels;
    const float middle = size - border0 - border1;
    const float middlePixels = spritePixels - pixels0 - pixels1;
    return pixels0 + (middle > 0.0f ? (p - border0) / middle * middlePixels : 0.0f);
}

}  // namespace

void UiImage::setSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    setAllDirty();
}

void UiImage::setType(Type type) {
    type_ = type;
    setAllDirty();
}

void UiImage::setFillCenter(bool on) {
    // Filling the centre and preserving the aspect change the mesh but not preferredSize(), so
    // only the vertices are marked; the type and the multiplier feed preferredSize() too.
    fillCenter_ = on;
    setVerticesDirty();
}

void UiImage::setPreserveAspect(bool on) {
    preserveAspect_ = on;
    setVerticesDirty();
}

void UiImage::setPixelsPerUnitMultiplier(float multiplier) {
    // The multiplier is a divisor in preferredSize() and adjustedBorders(), so it is kept above
    // zero.
    pixelsPerUnitMultiplier_ = std::max(multiplier, 0.01f);
    setAllDirty();
}

std::shared_ptr<Texture> UiImage::mainTexture() { return sprite_ ? sprite_->texture() : nullptr; }

Vector2 UiImage::preferredSize() const {
    if (!sprite_) return Vector2::zero;
    if (type_ == Type::Sliced) {
        const Vector4 b = sprite_->border();
        const float ppu = sprite_->pixelsPerUnit() * pixelsPerUnitMultiplier_;
        // A sliced image asks only for room for its borders, with no middle: 24 pixels on each
        // side at 2 pixels per unit gives 24 by 24 units.
        return Vector2(b.x + b.z, b.y + b.w) / ppu;
    }
    return sprite_->size();
}

Rect UiImage::drawnRect() const {
    Rect r = rectTransform().rect();
    if (!sprite_ || !preserveAspect_ || type_ != Type::Simple || r.height <= 0.0f || sprite_->rect().height <= 0.0f)
        return r;
    const float spriteRatio = sprite_->rect().width / sprite_->rect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform().pivot();
    // A sprite wider in proportion than the rect keeps the full width and loses height, otherwise
    // the reverse. The pivot shares out the spare room: ratio 2 in a 100 by 100 rect gives height
    // 50, and pivot.y 0.5 moves y up by 25.
    if (spriteRatio > rectRatio) {
        const float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        const float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

Vector4 UiImage::adjustedBorders(const Rect& rect) const {
    Vector4 b = sprite_->border() / (sprite_->pixelsPerUnit() * pixelsPerUnitMultiplier_);
    for (int axis = 0; axis < 2; ++axis) {
        const float combined = b[axis] + b[axis + 2];
        const float size = rect.size()[axis];
        if (combined > 0.0f && size < combined) {
            // Both borders of an axis shrink by the same ratio so that they meet without
            // overlapping: 12 + 12 in a width of 18 become 9 + 9. The axes are handled separately,
            // so a corner can be squeezed in one direction only.
            const float ratio = std::max(size, 0.0f) / combined;
            b[axis] *= ratio;
            b[axis + 2] *= ratio;
        }
    }
    return b;
}

void UiImage::onPopulateMesh(VertexHelper& vh) {
    // A Sliced sprite without borders is drawn as one quad, and drawnRect() leaves its rect alone
    // because the type is not Simple.
    if (sprite_ && type_ == Type::Sliced && sprite_->hasBorder()) populateSliced(vh);
    else populateSimple(vh);
}

void UiImage::populateSimple(VertexHelper& vh) const {
    const Rect r = drawnRect();
    const Vector4 uv = sprite_ ? sprite_->outerUv() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    vh.addRect(r.min(), r.max(), Color32(color()), {uv.x, uv.y}, {uv.z, uv.w});
}

void UiImage::populateSliced(VertexHelper& vh) const {
    const Rect r = rectTransform().rect();
    const Vector4 b = adjustedBorders(r);
    const Vector4 outer = sprite_->outerUv();
    const Vector4 inner = sprite_->innerUv();
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    const Color32 c(color());
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // Slices without area are left out, such as the middle column when the borders fill
            // the whole width.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            vh.addRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, c, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
}

bool UiImage::raycastHit(Vector2 localPoint) const {
    if (alphaThreshold_ <= 0.0f || !sprite_) return true;
    const Rect spriteRect = sprite_->rect();
    Vector2 pixel;
    if (type_ == Type::Sliced && sprite_->hasBorder()) {
        const Rect r = rectTransform().rect();
        const Vector4 b = adjustedBorders(r);
        const Vector4 pb = sprite_->border();
        const Vector2 p = localPoint - r.min();
        pixel.x = slicedToPixel(p.x, r.width, b.x, b.z, pb.x, pb.z, spriteRect.width);
        pixel.y = slicedToPixel(p.y, r.height, b.y, b.w, pb.y, pb.w, spriteRect.height);
    } else {
        const Rect r = drawnRect();
        // UiRaycaster has tested the node's rect, but preserveAspect can make the drawn rect
        // smaller, and the empty margins must not count as hits. The size check also guards the
        // division below.
        if (!r.Contains(localPoint) || r.width <= 0.0f || r.height <= 0.0f) return false;
        pixel = (localPoint - r.min()) / r.size() * spriteRect.size();
    }
    return sprite_->alphaAt(pixel.x, pixel.y) >= alphaThreshold_;
}

}  // namespace morvane
