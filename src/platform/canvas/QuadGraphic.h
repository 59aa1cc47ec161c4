#pragma once
// A graphic made of vertex quads that code supplies (shapes, charts, custom marks). Quad
// positions are in the node's local space; vertex colours are multiplied by the graphic's
// colour. For shapes computed from the rectangle, derive from Graphic and override
// onPopulateMesh instead.

#include "platform/canvas/Graphic.h"
#include "platform/scene/Cloneable.h"

#include <array>
#include <span>
#include <vector>

namespace morvane {

class QuadGraphic final : public Cloneable<QuadGraphic, Graphic> {
public:
    using Quad = std::array<UiVertex, 4>;

    std::span<const Quad> quads() const { return quads_; }
    void setQuads(std::vector<Quad> quads);
    void addQuad(const Quad& quad);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    std::shared_ptr<Texture> mainTexture() override { return texture_; }

protected:
    void onPopulateMesh(VertexHelper& vh) override;

private:
    std::vector<Quad> quads_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace morvane
