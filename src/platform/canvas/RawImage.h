#pragma once
// A texture (a render target's colour, a thumbnail) in the node's rectangle, showing the part
// of it given by uvRect. Its preferred size is the texture's size in pixels.

#include "platform/canvas/Graphic.h"
#include "platform/canvas/ILayoutElement.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class RawImage final : public Cloneable<RawImage, Graphic>, public ILayoutElement {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    /// Texture coordinates shown, (0, 0, 1, 1) for all of it.
    const Rect& uvRect() const { return uvRect_; }
    void setUvRect(const Rect& uv);

    std::shared_ptr<Texture> mainTexture() override { return texture_; }

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void onPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace morvane
