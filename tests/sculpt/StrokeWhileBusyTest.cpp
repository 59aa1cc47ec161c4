// While the waiting screen is up (a remesh, a save) no touch reaches the brush: the touch goes
// through the input state as the platform reports it, and the mesh the job works on stays as the
// job copied it. Once the screen is down the same stroke sculpts again.

#include "SculpterFixture.h"

#include "core/WaitingScreen.h"

namespace morvane::sculpt_test {
namespace {

class StrokeWhileBusy : public SculpterFixture {
protected:
    void SetUp() override {
        SculpterFixture::SetUp();
        auto& inputs = Node::create("Inputs").addComponent<Inputs>();
        inputs.touchSource = [this] { return std::span<const Touch>(touches_); };
    }
    void touchFrame(TouchPhase phase, Vector3 at) {
        Touch touch;
        touch.position = {at.x, at.y};
        touch.phase = phase;
        touches_ = {touch};
        frame();
    }
    /// A stroke across the grid from x = -1 to 1, lifted, through the platform's touch list.
    void touchStroke() {
        touchFrame(TouchPhase::Began, over(-1.0f, 0));
        for (int i = 1; i <= 8; ++i) touchFrame(TouchPhase::Moved, over(-1.0f + 2.0f * float(i) / 8.0f, 0));
        touchFrame(TouchPhase::Ended, over(1.0f, 0));
        touches_.clear();
        frame();
        frame();
    }

    std::vector<Touch> touches_;
};

TEST_F(StrokeWhileBusy, AStrokeWhileTheWaitingScreenIsUpChangesNoVertex) {
    const auto before = positions();
    const std::size_t steps = undoSteps();
    {
        const WaitingScreen::Hold busy = WaitingScreen::hold("@remesh");
        touchStroke();
        EXPECT_TRUE(sameBytes<Vector3>(before, positions())) << "no vertex moved";
        EXPECT_EQ(undoSteps(), steps) << "and no undo step was recorded";
    }
    touchStroke();
    EXPECT_FALSE(sameBytes<Vector3>(before, positions())) << "once it is down the same stroke sculpts";
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(StrokeWhileBusy, AStrokeHeldWhenTheWaitingScreenComesUpStopsThere) {
    touchFrame(TouchPhase::Began, over(-1.0f, 0));
    touchFrame(TouchPhase::Moved, over(-0.75f, 0));
    WaitingScreen::Hold busy = WaitingScreen::hold("@remesh");
    for (int i = 0; i < 3; ++i) touchFrame(TouchPhase::Stationary, over(-0.75f, 0));  // a pass under way lands
    const auto atShow = positions();
    for (int i = 1; i <= 6; ++i) touchFrame(TouchPhase::Moved, over(-0.75f + 0.25f * float(i), 0));
    EXPECT_TRUE(sameBytes<Vector3>(atShow, positions())) << "nothing more is sculpted while it is up";
    touchFrame(TouchPhase::Ended, over(0.75f, 0));
    touches_.clear();
    frame();
    frame();
    busy.release();
    EXPECT_TRUE(sameBytes<Vector3>(atShow, positions()));
}

}  // namespace
}  // namespace morvane::sculpt_test
