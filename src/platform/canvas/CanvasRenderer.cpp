/*
 * Both render functions update the canvases, reset the statistics, choose a matrix and pass each
 * matching canvas to drawCanvas. That builds the draw list, uploads it once and issues one indexed
 * draw per batch. The list, the mesh buffer and the statistics are shared static state, so
 * canvases must be drawn one after another.
 */
#include "platform/canvas/CanvasRenderer.h"

#include "platform/base/Vector4.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/UiMeshBuffer.h"
#include "platform/canvas/UiShader.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Shader.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/UniformBinding.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

namespace morvane {

namespace {

CanvasRenderStats lastRenderStats;

UiMeshBuffer& meshBuffer() {
    // Created at the first draw rather than during static initialisation.
    static UiMeshBuffer buffer;
    return buffer;
}

void drawCanvas(const Canvas& canvas, const Matrix4x4& viewProjection, const char* passName, CanvasRenderStats& stats) {
    // Kept between calls so the vectors can reuse their storage; it also holds the last canvas's
    // textures and materials until the next build.
    static CanvasDrawList list;
    list.build(canvas);
    ++stats.canvases;
    if (list.batches.empty()) return;
    stats.vertices += int(list.vertices.size());
    meshBuffer().upload(list.vertices, list.indices);
    // The list's vertices are in canvas space, so the canvas's own matrix is enough for every
    // batch.
    const Matrix4x4 mvp = viewProjection * canvas.transform().localToWorldMatrix();
    for (const UiBatch& batch : list.batches) {
        const Material& source = batch.material ? *batch.material : *CanvasRenderer::defaultMaterial();
        Shader* shader = source.shader().get();
        if (!shader) continue;
        const int named = shader->findPass(passName);
        // A shader without a pass of that name is drawn with its first pass.
        const int pass = named >= 0 ? named : 0;
        const ShaderProgram* program = shader->program(pass, shader->keywordMask(source.keywords()));
        if (!program) continue;
        // Texture and clip are set on a copy for this batch, because other batches may use the
        // same material.
        Material properties(source);
        if (batch.texture) properties.setTexture("_MainTex", batch.texture);
        // An unclipped batch gets a huge rectangle, so the property is set for each draw and no
        // earlier clip carries over.
        properties.setVector("_ClipRect", batch.clipped ? Vector4(batch.clip.xMin(), batch.clip.yMin(), batch.clip.xMax(), batch.clip.yMax())
                                                        : Vector4(-1e30f, -1e30f, 1e30f, 1e30f));
        program->use();
        bindProperties(*program, properties, *shader);
        setBuiltin(*program, BuiltinUniform::MatrixMVP, mvp);
        shader->passState(pass).apply(false);
        meshBuffer().draw(batch.indexBegin, batch.indexCount);
        ++stats.drawCalls;
    }
}

}  // namespace

const std::shared_ptr<Shader>& CanvasRenderer::uiShader() {
    static const std::shared_ptr<Shader> shader = UiShader::compile("ui", UiShader::source());
    return shader;
}

const std::shared_ptr<Material>& CanvasRenderer::defaultMaterial() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>(uiShader(), "UI default");
    return material;
}

const CanvasRenderStats& CanvasRenderer::lastStats() { return lastRenderStats; }

void CanvasRenderer::renderOverlay(int width, int height) {
    CanvasSystem::update();
    lastRenderStats = {};
    // One unit is one pixel, with the origin at the lower left: at width 1920, x = 960 lands in
    // the middle.
    const Matrix4x4 projection = Matrix4x4::Ortho(0.0f, float(width), 0.0f, float(height), -10000.0f, 10000.0f);
    for (Canvas* canvas : Canvas::drawingCanvases())
        if (canvas->renderMode() == RenderMode::ScreenSpaceOverlay) drawCanvas(*canvas, projection, "Overlay", lastRenderStats);
}

void CanvasRenderer::renderForCamera(Camera& camera) {
    CanvasSystem::update();
    lastRenderStats = {};
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    // A canvas that is not an overlay is drawn only for the camera it names as its event camera.
    for (Canvas* canvas : Canvas::drawingCanvases())
        if (canvas->renderMode() != RenderMode::ScreenSpaceOverlay && canvas->eventCamera() == &camera)
            drawCanvas(*canvas, viewProjection, "World", lastRenderStats);
}

}  // namespace morvane
