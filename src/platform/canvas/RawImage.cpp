/*
 * Draws one textured quad over the node's rectangle and reports a preferred size to layout.
 */
#include "platform/canvas/RawImage.h"

#include "platform/canvas/RectTransform.h"
#include "platform/gfx/Texture.h"

namespace morvane {

void RawImage::setTexture(std::shared_ptr<Texture> texture) {
    if (texture_ == texture) return;
    texture_ = std::move(texture);
    setAllDirty();
}

void RawImage::setUvRect(const Rect& uv) {
    uvRect_ = uv;
    setVerticesDirty();
}

// Only the shown part counts: a texture 256 pixels wide with a uvRect width of 0.5 prefers 128.
// Without a texture the result is 0.
float RawImage::preferredWidth() const { return texture_ ? float(texture_->width()) * uvRect_.width : 0.0f; }
float RawImage::preferredHeight() const { return texture_ ? float(texture_->height()) * uvRect_.height : 0.0f; }

void RawImage::onPopulateMesh(VertexHelper& vh) {
    const Rect r = rectTransform().rect();
    vh.addRect(r.min(), r.max(), Color32(color()), uvRect_.min(), uvRect_.max());
}

}  // namespace morvane
