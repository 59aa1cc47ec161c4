/*
 * Turns several redraw requests into at most one camera render per late pass. render() only raises
 * RenderCalls on the current instance; lateUpdate() then rebuilds the targets if the screen or
 * scale has changed, picks the low or normal one, renders into it and leaves it in current_texture
 * for present(). awake() has to come first, since it finds the camera, builds the targets and
 * connects RedrawRequest to the counter.
 */
#include "viewport/Render.h"

#include "core/Inputs.h"
#include "core/RedrawRequest.h"
#include "platform/base/Log.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/scene/Node.h"
#include "platform/scene/UpdateOrder.h"
#include "ui/Ue_textview.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace morvane {
namespace {

constexpr float kMaxResolution = 4.0f;

std::shared_ptr<RenderTarget> makeTarget(int width, int height) {
    return std::make_shared<RenderTarget>(width, height, RenderTarget::Depth::Bits24);
}

}  // namespace

Render::Render() = default;

Render::~Render() {
    if (instance == this) instance = nullptr;
}

void Render::render(bool) {
    if (instance) ++instance->RenderCalls;
}

int Render::lateUpdateOrder() const { return UpdateOrder::Renderer; }

bool Render::primaryPointerHeld() { return Inputs::hold; }

void Render::awake() {
    instance = this;
    camera = node().getComponent<Camera>();
    if (!camera) Log::error("Render: no camera on its node; nothing will be rendered");
    setTexture();
    last_render_lower_rez = true;
    was_rendering = true;
    RedrawRequest::setHandler([] { Render::render(); });
    render();
}

void Render::onDestroy() {
    // A renderer that a newer awake() has replaced must leave the newer one's instance and redraw
    // handler alone.
    if (instance != this) return;
    instance = nullptr;
    RedrawRequest::setHandler({});
}

bool Render::set_resolution(float value) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(value > 0.0f && value <= kMaxResolution)) {
        Log::warning("Render: resolution scale refused (must be above 0 and at most 4)");
        return false;
    }
    // Stored first, because setTexture() sizes from this field: 0.5 on a 1080x2340 screen gives a
    // normal target of 540x1170 and a low one of 270x585.
    resolution = value;
    setTexture();
    render();
    return true;
}

void Render::set_lower_rez_when_interacting(bool on) { lower_rez_when_interacting = on; }

void Render::setTexture() {
    const GlContext* context = GlContext::current();
    assert(context && "the renderer needs a current GL context");
    sizes_ = RenderTargetSizes::compute(context->pixelWidth(), context->pixelHeight(), resolution);
    width = sizes_.screenWidth;
    height = sizes_.screenHeight;
    if (textview_resolution) textview_resolution->setValue(sizes_.readout());
    renderTexture = makeTarget(sizes_.screenWidth, sizes_.screenHeight);
    renderTexture_res = makeTarget(sizes_.normalWidth, sizes_.normalHeight);
    renderTexture_lower = makeTarget(sizes_.lowWidth, sizes_.lowHeight);
    m_res = resolution;
    if (camera) camera->targetTexture = renderTexture;
    current_texture = renderTexture_lower;
    Log::info("render setTexture()");
}

void Render::lateUpdate() {
    const bool held = primaryPointerHeld();
    if (held) was_rendering = true;
    // True once the pointer is up while the last render was a low one; clearing was_rendering
    // keeps it to one extra request. A hold during which nothing was rendered leaves
    // last_render_lower_rez as it was.
    if (lower_rez_when_interacting && !held && was_rendering && last_render_lower_rez) {
        was_rendering = false;
        ++RenderCalls;  // one full-resolution frame after the interaction
    }
    const bool low = lower_rez_when_interacting && held;
    if (RenderCalls <= 0) return;

    const GlContext* context = GlContext::current();
    // Uses the same floor of 1 as the computed sizes; without it a side of 0 pixels would differ
    // from the stored 1 and rebuild the targets at each render.
    const bool screenChanged = std::max(context->pixelWidth(), 1) != width || std::max(context->pixelHeight(), 1) != height;
    if (resolution != m_res || screenChanged) {
        setTexture();
        screenResolutionChange.invoke();
    }
    // Cleared after the resize event, whose requests this render already covers, and before the
    // callbacks below, whose requests must survive to the next pass.
    RenderCalls = 0;

    const std::shared_ptr<RenderTarget>& target = low ? renderTexture_lower : renderTexture_res;
    current_texture = target;
    last_render_lower_rez = low;
    if (selectionOutlineFX) selectionOutlineFX(target->width(), target->height());
    if (camera) {
        camera->targetTexture = target;
        camera->render();
        camera->targetTexture = renderTexture;
        if (camera->meshesPending()) ++RenderCalls;  // until every mesh has reached the GPU
    }
    if (uI_Head) uI_Head();
    renderNow = false;
    ++renderCount_;
    rendered.invoke();
}

void Render::present() const {
    if (current_texture) Graphics::copy(*current_texture, nullptr);
}

}  // namespace morvane
