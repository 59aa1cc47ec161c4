// The brush ring under a hovering mouse: where the engine says a press would land, drawn when the
// pointer moves over the object and gone when it leaves it, goes over the UI or presses.

#include "SculpterFixture.h"

#include "sculpt/BrushTracks.h"
#include "sculpt/BrushTracksHover.h"

namespace morvane::sculpt_test {
namespace {

class BrushTracksHoverTest : public SculpterFixture {
protected:
    void SetUp() override {
        SculpterFixture::SetUp();
        tracks = &Node::create("cursor").addComponent<BrushTracks>();
        tracks->camera = Handle<Camera>(camera);
        hover = &Node::create("hover").addComponent<BrushTracksHover>();
        hover->hoveringPointer = [this] { return pointer; };
        hover->pointerOverUI = [this] { return overUI; };
        frame();
    }
    static Vector2 at(float x, float z) {
        const Vector3 p = over(x, z);
        return {p.x, p.y};
    }

    BrushTracks* tracks = nullptr;
    BrushTracksHover* hover = nullptr;
    std::optional<Vector2> pointer;
    bool overUI = false;
};

TEST_F(BrushTracksHoverTest, TheEngineTellsWhereAPressWouldLand) {
    Vector3 point, normal;
    ASSERT_TRUE(engine->hoverHit(at(1.0f, 0.5f), point, normal));
    EXPECT_TRUE(Vector3::ApproxEqual(point, Vector3(1.0f, 0.0f, 0.5f), 1e-3f));
    EXPECT_TRUE(Vector3::ApproxEqual(normal, Vector3::up, 1e-3f));
    EXPECT_FALSE(engine->hoverHit(at(9.0f, 0.0f), point, normal)) << "beside the object";
    for (const Mode::modes blocked : {Mode::modes::transform, Mode::modes::navigation}) {
        Mode::CurrentMode = blocked;
        EXPECT_FALSE(engine->hoverHit(at(1.0f, 0.5f), point, normal)) << "no stroke starts in this mode";
    }
    Mode::CurrentMode = Mode::modes::sculptmode;
}

TEST_F(BrushTracksHoverTest, TheRingFollowsAMovingPointerAndRestsWithIt) {
    pointer = at(0.5f, 0.0f);
    frame();
    EXPECT_TRUE(hover->shown());
    EXPECT_TRUE(tracks->drawing);
    // At rest nothing is drawn again (a hidden ring stays hidden until the pointer moves).
    tracks->drawing = false;
    frame();
    EXPECT_FALSE(tracks->drawing);
    pointer = at(0.6f, 0.1f);
    frame();
    EXPECT_TRUE(tracks->drawing) << "each move draws";

    pointer = at(9.0f, 0.0f);
    frame();
    EXPECT_FALSE(hover->shown());
    EXPECT_FALSE(tracks->drawing) << "off the object the ring goes";
}

TEST_F(BrushTracksHoverTest, TheUIAPressAndALeavingPointerTakeTheRingAway) {
    const auto shownAgain = [&] {
        pointer = at(0.2f, 0.2f);
        frame();
        pointer = at(0.3f, 0.2f);
        frame();
        return tracks->drawing;
    };
    ASSERT_TRUE(shownAgain());
    overUI = true;
    frame();
    EXPECT_FALSE(tracks->drawing) << "over a panel";
    overUI = false;

    ASSERT_TRUE(shownAgain());
    pointer.reset();  // the pointer left the window
    frame();
    EXPECT_FALSE(tracks->drawing);

    ASSERT_TRUE(shownAgain());
    Inputs::hold = true;  // a press on a panel starts no stroke: no ring is left behind
    frame();
    EXPECT_FALSE(hover->shown());
    EXPECT_FALSE(tracks->drawing);
}

}  // namespace
}  // namespace morvane::sculpt_test
