// The on-demand render cycle: requests, the three targets, low resolution while held, rebuilds.

#include "ViewportFixture.h"

#include "core/RedrawRequest.h"
#include "platform/gfx/RenderTarget.h"

#include <cmath>
#include <limits>

namespace morvane {
namespace {

class RenderTest : public ViewportFixture {
protected:
    // Renders in the next frame: -1 none, 0 normal target, 1 low target.
    int renderKindOfFrame(bool held, int requests) {
        // The held state is static and is set directly. It survives until the late pass only
        // because the input component is switched off for that frame.
        Inputs::hold = held;
        const int before = render->renderCount();
        for (int i = 0; i < requests; ++i) Render::render();
        runLatePassOnly();
        EXPECT_LE(render->renderCount() - before, 1) << "at most one render per frame";
        if (render->renderCount() == before) return -1;
        // Kind is decided by identity, not size: the last render used the low target exactly when
        // current_texture is the same object as renderTexture_lower.
        return render->current_texture == render->renderTexture_lower ? 1 : 0;
    }
    // No Inputs update, so the held state the test set stands.
    void runLatePassOnly() {
        inputs->setEnabled(false);
        frame();
        inputs->setEnabled(true);
    }
};

TEST_F(RenderTest, TenRequestsInOneFrameGiveOneRenderAndIdleFramesNone) {
    buildRig();
    const int start = render->renderCount();
    // buildRig() already runs a frame, so the renderer's own first request has been served before
    // the test makes any.
    EXPECT_EQ(start, 1) << "the first frame renders once";
    for (int i = 0; i < 10; ++i) Render::render();
    frame();
    EXPECT_EQ(render->renderCount(), start + 1);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(render->renderCount(), start + 1);
    // Serving a frame resets the counter to 0, which is why ten requests cost one render and the
    // 30 idle frames cost none.
    EXPECT_EQ(render->RenderCalls, 0);
}

TEST_F(RenderTest, RequestsBeforeTheRendererExistsAreDroppedAndTheCoreSeamReachesIt) {
    Render::render();
    RedrawRequest::render();
    // Builds the rig without running a frame, so the counter can be read before the late pass
    // clears it. It would be 3 if the two early requests had been kept.
    buildRig(false);
    EXPECT_EQ(render->RenderCalls, 1) << "only the renderer's own first request";
    frame();
    const int afterStart = render->renderCount();
    RedrawRequest::render();
    RedrawRequest::render();
    frame();
    EXPECT_EQ(render->renderCount(), afterStart + 1);
    // Destroying the node has to clear the static instance as well, because later requests still
    // go through the seam and must find nothing there.
    render->node().destroy();
    RedrawRequest::render();  // the renderer is gone: nothing to count, nothing to crash
    EXPECT_EQ(Render::instance, nullptr);
}

TEST_F(RenderTest, LowResolutionOnlyWhileHeldThenOneFullFrame) {
    struct Step {
        bool held;
        int requests;
        int expected;  // -1 no render, 0 normal, 1 low
    };
    struct Scenario {
        const char* name;
        bool setting;
        std::vector<Step> steps;
    };
    // In the first scenario three held frames render low, then the release brings one normal
    // render without any request, and the frame after it none. With the setting off the last
    // picture was already normal, so the release adds nothing.
    const Scenario scenarios[] = {
        {"stroke with the setting on", true, {{true, 1, 1}, {true, 3, 1}, {true, 1, 1}, {false, 0, 0}, {false, 0, -1}}},
        {"request without a pointer", true, {{false, 1, 0}, {false, 0, -1}}},
        {"held without requests", true, {{true, 0, -1}, {true, 0, -1}, {false, 0, -1}}},
        {"setting off", false, {{true, 1, 0}, {true, 1, 0}, {false, 0, -1}, {false, 1, 0}}},
    };
    buildRig();
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        render->set_lower_rez_when_interacting(scenario.setting);
        // Puts every scenario on the same footing: the last render is a normal one and nothing is
        // pending, whatever the previous scenario left behind.
        renderKindOfFrame(false, 1);  // settle on a normal render with nothing held
        renderKindOfFrame(false, 0);
        int index = 0;
        for (const Step& step : scenario.steps) EXPECT_EQ(renderKindOfFrame(step.held, step.requests), step.expected) << "step " << index++;
    }
}

TEST_F(RenderTest, TargetsOfThreeQuartersOnAPhoneScreen) {
    // The screen is resized before the rig exists, so the targets are built for 1080 x 2340 from
    // the start and no later rebuild takes part.
    context_->resizeScreen(1080, 2340);
    buildRig();
    ASSERT_TRUE(render->set_resolution(0.75f));
    EXPECT_EQ(render->sizes().readout(), "810x1755");
    const auto size = [](const std::shared_ptr<RenderTarget>& t) { return std::pair{t->width(), t->height()}; };
    EXPECT_EQ(size(render->renderTexture), std::pair(1080, 2340));
    EXPECT_EQ(size(render->renderTexture_res), std::pair(810, 1755));
    EXPECT_EQ(size(render->renderTexture_lower), std::pair(405, 878));
    EXPECT_EQ(render->renderTexture_res->depth(), RenderTarget::Depth::Bits24);
    // The camera points at the full-size target whenever it is not rendering, so that
    // worldToScreenPoint() and the like work in screen pixels whatever the resolution. Only during
    // a render is the scaled target in place, and it has to be swapped back afterwards.
    EXPECT_EQ(camera->targetTexture, render->renderTexture) << "screen-pixel conversions between renders";
    frame();
    EXPECT_EQ(size(render->current_texture), std::pair(810, 1755));
    EXPECT_EQ(camera->targetTexture, render->renderTexture);
}

TEST_F(RenderTest, ScreenRotationRebuildsAtTheNextRequestOnly) {
    buildRig();
    int changes = 0;
    render->screenResolutionChange.add([&] { ++changes; });
    const std::shared_ptr<RenderTarget> before = render->renderTexture_res;
    // Width and height change places. The new size is noticed in the late pass of a frame with a
    // request, so the idle frames keep the old targets. The next request then rebuilds, announces
    // it once and renders in the same frame.
    context_->resizeScreen(kScreenHeight, kScreenWidth);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(render->renderTexture_res, before) << "no request, no rebuild";
    EXPECT_EQ(changes, 0);
    const int renders = render->renderCount();
    Render::render();
    frame();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(render->renderCount(), renders + 1);
    EXPECT_EQ(render->current_texture->width(), kScreenHeight);
    EXPECT_EQ(render->current_texture->height(), kScreenWidth);
}

TEST_F(RenderTest, SetResolutionRebuildsEvenForTheSameValueAndRefusesBadScales) {
    buildRig();
    int changes = 0;
    render->screenResolutionChange.add([&] { ++changes; });
    const std::shared_ptr<RenderTarget> before = render->renderTexture_res;
    const int renders = render->renderCount();
    // The scale is already 1, yet new targets are made at once and one render is requested for
    // them. Two frames follow to show that it is one render and not one per frame.
    ASSERT_TRUE(render->set_resolution(1.0f));
    EXPECT_NE(render->renderTexture_res, before);
    frame();
    frame();
    EXPECT_EQ(render->renderCount(), renders + 1);
    EXPECT_EQ(changes, 0) << "only the late pass announces a rebuild";

    const std::shared_ptr<RenderTarget> kept = render->renderTexture_res;
    // Zero, negative, too large and non-finite scales must all be turned down before anything is
    // touched: both the targets and the stored resolution stay as they were.
    for (float bad : {0.0f, -1.0f, 4.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(render->set_resolution(bad)) << bad;
    EXPECT_EQ(render->renderTexture_res, kept);
    EXPECT_EQ(render->resolution, 1.0f);
}

TEST_F(RenderTest, PresentDrawsTheLastRenderOverTheScreen) {
    buildRig();
    ASSERT_TRUE(render->set_resolution(0.5f));
    // With no objects in the scene, each pixel of the render is the background, so any other
    // colour on the screen marks a place that present() did not cover.
    camera->backgroundColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    Render::render();
    frame();
    EXPECT_EQ(render->current_texture->width(), kScreenWidth / 2);
    render->present();
    const Image screen = context_->screen().read();
    EXPECT_EQ(screen.width(), kScreenWidth);
    // The render is only half as wide and high as the screen. Opposite corners and the centre are
    // all red only if it is stretched over the full area rather than copied pixel by pixel into
    // one quarter.
    for (const auto& [x, y] : {std::pair{0, 0}, {kScreenWidth - 1, kScreenHeight - 1}, {kScreenWidth / 2, kScreenHeight / 2}})
        EXPECT_EQ(screen.getPixel(x, y), kRed) << x << "," << y;
}

}  // namespace
}  // namespace morvane
