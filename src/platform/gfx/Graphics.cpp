/*
 * Drawing entry points over shared GL state. drawMesh only adds to the DrawQueue, while the others
 * issue GL calls at once and need a current GlContext. blit and copy go through setRenderTarget,
 * which sets the framebuffer, the viewport and the screenParams of the current RenderContext
 * together.
 */
#include "platform/gfx/Graphics.h"

#include "platform/gfx/DrawQueue.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/RenderContext.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/gfx/Texture.h"

#include <epoxy/gl.h>

#include <cassert>

namespace morvane {
namespace {

// Every pass for -1, else the one asked for (when it exists).
template <class Draw>
void forPasses(const Material& material, int pass, Draw&& draw) {
    // With two passes, -1 draws 0 then 1, pass 1 draws alone, and pass 2 draws nothing.
    if (pass >= 0) {
        if (pass < material.passCount()) draw(pass);
        return;
    }
    for (int p = 0; p < material.passCount(); ++p) draw(p);
}

}  // namespace

void Graphics::drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                        int layer, Camera* camera) {
    if (!mesh || !material) return;
    // Whether a camera was given is stored apart from the handle, so that prune can tell an entry
    // for any camera from one whose camera has since gone.
    DrawQueue::instance().push({std::move(mesh), matrix, std::move(material), layer, camera == nullptr, camera});
}

void Graphics::drawMeshNow(Mesh& mesh, const Matrix4x4& matrix, Material& material, int pass) {
    forPasses(material, pass, [&](int p) { drawPass(mesh, matrix, material, p, RenderContext::current()); });
}

void Graphics::setRenderTarget(RenderTarget* target) {
    GlContext* context = GlContext::current();
    assert(context);
    const int width = target ? target->width() : context->pixelWidth();
    const int height = target ? target->height() : context->pixelHeight();
    // GL_FRAMEBUFFER sets both the draw and the read binding, which copy relies on.
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer() : context->screenFramebuffer());
    glViewport(0, 0, width, height);
    // A scissor rectangle left on would clip later draws, clears and blits to part of the target.
    glDisable(GL_SCISSOR_TEST);
    // An 800 x 600 target gives (800, 600, 0.00125, 0.00167).
    RenderContext::current().screenParams =
        Vector4(float(width), float(height), 1.0f / float(width), 1.0f / float(height));
}

void Graphics::clear(bool color, bool depth, const Color& backgroundColor) {
    GLbitfield mask = 0;
    if (color) {
        // glClear obeys the write masks, so a pass that left colour writes off would otherwise
        // turn this clear into a no-op. The depth mask below is reset for the same reason.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask) glClear(mask);
}

void Graphics::blit(const std::shared_ptr<Texture>& source, RenderTarget* target, Material& material, int pass) {
    setRenderTarget(target);
    material.setTexture("_MainTex", source);
    if (source)
        material.setVector("_MainTex_TexelSize", Vector4(1.0f / float(source->width()), 1.0f / float(source->height()),
                                                         float(source->width()), float(source->height())));
    // A fresh context keeps the matrices and lights of the camera being rendered out of the
    // full-screen pass. Only screenParams is carried over, which setRenderTarget has just updated
    // for this target, so that call must come first.
    RenderContext fullScreen;
    fullScreen.screenParams = RenderContext::current().screenParams;
    Mesh& triangle = GlContext::current()->fullScreenTriangle();
    forPasses(material, pass, [&](int p) {
        drawPass(triangle, Matrix4x4::identity, material, p, fullScreen, PassMode::FullScreen);
    });
}

void Graphics::copy(const RenderTarget& source, RenderTarget* target) {
    GlContext* context = GlContext::current();
    assert(context);
    const int width = target ? target->width() : context->pixelWidth();
    const int height = target ? target->height() : context->pixelHeight();
    setRenderTarget(target);
    // Only the read binding moves to the source; the draw binding stays on the target that
    // setRenderTarget bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer());
    // At equal sizes nearest filtering copies pixels exactly; linear smooths the result when the
    // sizes differ.
    const bool scaled = width != source.width() || height != source.height();
    glBlitFramebuffer(0, 0, source.width(), source.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      scaled ? GL_LINEAR : GL_NEAREST);
    // Puts the read binding back on the target, so that both bindings agree again as
    // setRenderTarget leaves them.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target ? target->framebuffer() : context->screenFramebuffer());
}

}  // namespace morvane
