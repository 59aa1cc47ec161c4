#pragma once
// Immediate drawing: meshes queued for the next render, meshes drawn at once inside a render,
// full-screen material passes (blits), copies and clears of render targets.

#include "platform/base/Color.h"
#include "platform/base/Matrix4x4.h"

#include <memory>

namespace morvane {

class Camera;
class Material;
class Mesh;
class RenderTarget;
class Texture;

class Graphics {
public:
    // Queues `mesh` for the next render of `camera`, or of the first camera rendered whose culling
    // mask has `layer` when `camera` is null; sorted with the scene's renderers. Not drawn when no
    // such render comes in this frame or the next.
    static void drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                         int layer, Camera* camera = nullptr);
    // Draws `mesh` now into the bound target with the matrices and lights of the camera being
    // rendered (identity outside a render). Pass -1 draws every pass.
    static void drawMeshNow(Mesh& mesh, const Matrix4x4& matrix, Material& material, int pass = -1);

    // Binds a target (the screen when null) and sets the viewport to all of it.
    static void setRenderTarget(RenderTarget* target);
    // Clears the bound target's colour (with alpha) and/or depth.
    static void clear(bool color, bool depth, const Color& backgroundColor = Color::clear);

    // Draws `material` over all of `target` (the screen when null) with `source` as "_MainTex"
    // and its size in "_MainTex_TexelSize" (1 / width, 1 / height, width, height). Pass -1 draws
    // every pass. Depth is neither tested nor written. Leaves `target` bound.
    static void blit(const std::shared_ptr<Texture>& source, RenderTarget* target, Material& material, int pass = -1);
    // Copies `source`'s colour into `target` (the screen when null), scaled to fit.
    static void copy(const RenderTarget& source, RenderTarget* target);
};

}  // namespace morvane
