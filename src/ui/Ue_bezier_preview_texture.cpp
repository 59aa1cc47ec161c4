/*
 * Paints curve samples into a small render target by a shader blit and hands its colour texture to
 * the raw image. set_curve filters out empty and repeated samples before it calls update; start
 * calls update directly, so samples set beforehand are painted again.
 */
#include "ui/Ue_bezier_preview_texture.h"

#include "platform/canvas/RawImage.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/CurveShaders.h"

namespace morvane {

void Ue_bezier_preview_texture::remapReferences(const CloneMap& map) {
    map.remap(image);
    rendTex.reset();  // each copy paints into a target of its own
}

void Ue_bezier_preview_texture::set_curve(const std::vector<Vector3>& samples) {
    if (samples.empty() || samples == curve_points) return;
    curve_points = samples;
    update();
}

void Ue_bezier_preview_texture::update() {
    points.clear();
    RawImage* shown = image ? image.get() : node().getComponent<RawImage>();
    if (shown) shown->setMaterial(nullptr);
    // Inserting at the front reverses the order: samples a, b, c reach the shader as c, b, a.
    for (const Vector3& p : curve_points) points.insert(points.begin(), Vector4(p.x, p.y, 0, 0));
    // Without a context the reversed points are still refreshed, but the target and the texture
    // shown stay as they were.
    if (!GlContext::current()) return;
    mat = mat_tex ? std::make_shared<Material>(*mat_tex) : std::make_shared<Material>(CurveShaders::profile(), "curve profile");
    const std::vector<Vector4> fitted = CurveShaders::fitted(points);
    mat->setVectorArray("_Points", fitted);
    mat->setInt("_pointsCount", int(fitted.size()));
    if (!rendTex) rendTex = std::make_shared<RenderTarget>(size, size, RenderTarget::Depth::None);
    Graphics::setRenderTarget(rendTex.get());
    Graphics::clear(true, false, Color(0, 0, 0, 0));
    Graphics::blit(nullptr, rendTex.get(), *mat);
    Graphics::setRenderTarget(nullptr);
    if (shown) shown->setTexture(rendTex->colorTexture());
    mat.reset();
}

}  // namespace morvane
