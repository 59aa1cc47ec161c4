#pragma once
// Everything one canvas draws in a frame: all its graphics' vertices in the canvas's space, in
// one vertex array, and the batches (index ranges that share texture, material and clip) in
// drawing order. Graphics under a canvas group with alpha 0, or wholly outside their clip, are
// left out.

#include "platform/base/Rect.h"
#include "platform/canvas/UiVertex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvane {

class Canvas;
class Material;
class Texture;

struct UiBatch {
    std::shared_ptr<Texture> texture;    // null: white
    std::shared_ptr<Material> material;  // null: the default UI material
    bool clipped = false;
    Rect clip;                           // canvas space
    std::uint32_t indexBegin = 0;
    std::uint32_t indexCount = 0;
};

struct CanvasDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;

    /// Fills the list from the canvas's graphics (rebuilding dirty meshes).
    void build(const Canvas& canvas);
};

}  // namespace morvane
