// Camera::render: clear, gather what the camera sees, sort it and draw it.

#include "platform/gfx/Camera.h"

#include "platform/gfx/DrawQueue.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/LineRenderer.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/gfx/RenderContext.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/scene/Node.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace morvane {
namespace {

// Queues above this draw back to front after the opaque ones.
constexpr int kLastOpaqueQueue = 2500;

struct DrawItem {
    Mesh* mesh;
    Material* material;
    Matrix4x4 matrix;
    int queue;
    float depth;  // of the bounds centre along the view
};

bool sees(const Camera& camera, const Node& node) {
    return node.activeInHierarchy() && (camera.cullingMask & layerBit(node.layer())) != 0;
}

}  // namespace

void Camera::render() {
    GlContext* context = GlContext::current();
    assert(context);
    glBindFramebuffer(GL_FRAMEBUFFER, targetTexture ? targetTexture->framebuffer() : context->screenFramebuffer());
    const Rect area = pixelRect();
    const int x = int(std::lround(area.x)), y = int(std::lround(area.y));
    const int width = pixelWidth(), height = pixelHeight();
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);

    RenderContext& current = RenderContext::current();
    const RenderContext saved = current;
    current.view = worldToCameraMatrix();
    current.projection = projectionMatrix();
    current.cameraPosition = transform().position();
    current.screenParams = Vector4(float(width), float(height), 1.0f / float(width), 1.0f / float(height));
    current.lights = LightUniforms::gather();

    switch (clearFlags) {
        case CameraClearFlags::Color: Graphics::clear(true, true, backgroundColor); break;
        case CameraClearFlags::Depth: Graphics::clear(false, true); break;
        case CameraClearFlags::Nothing: break;
        case CameraClearFlags::Sky:
            Graphics::clear(!skybox, true, backgroundColor);
            if (skybox)
                for (int pass = 0; pass < skybox->passCount(); ++pass)
                    drawPass(context->fullScreenTriangle(), Matrix4x4::identity, *skybox, pass, current,
                             PassMode::FullScreen);
            break;
    }

    const Vector3 eye = current.cameraPosition, forward = transform().forward();
    std::vector<DrawItem> items;
    const auto add = [&](Mesh* mesh, Material* material, const Matrix4x4& matrix) {
        if (!mesh || !material || !mesh->drawable()) return;
        const Vector3 center = matrix.MultiplyPoint3x4(mesh->bounds().center);
        items.push_back({mesh, material, matrix, material->renderQueue(), Vector3::Dot(center - eye, forward)});
    };
    for (MeshRenderer* renderer : MeshRenderer::live())
        if (sees(*this, renderer->node()))
            add(renderer->mesh().get(), renderer->material().get(), renderer->transform().localToWorldMatrix());
    for (LineRenderer* line : LineRenderer::live())
        if (sees(*this, line->node()) && line->material)
            add(&line->buildFor(*this), line->material.get(), Matrix4x4::identity);
    // Kept alive until drawn.
    const std::vector<DrawQueue::Entry> queued = DrawQueue::instance().take(*this);
    for (const DrawQueue::Entry& entry : queued) add(entry.mesh.get(), entry.material.get(), entry.matrix);

    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.queue <= kLastOpaqueQueue ? a.depth < b.depth : a.depth > b.depth;
    });
    // Only a mesh that some pass tried to draw is filling; one whose passes cannot draw never will.
    meshesPending_ = false;
    for (const DrawItem& item : items) {
        bool drawn = false;
        for (int pass = 0; pass < item.material->passCount(); ++pass)
            drawn |= drawPass(*item.mesh, item.matrix, *item.material, pass, current);
        meshesPending_ |= drawn && !item.mesh->resident();
    }

    postRender_.invoke(*this);
    current = saved;
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace morvane
