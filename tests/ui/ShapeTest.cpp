/*
 * Checks the mesh a Shape builds, first as a ring and then as a filled disc. The fixture puts one
 * Shape on the canvas; each test sets its public fields, calls Update_() by hand instead of
 * running a frame, and reads the vertices back in groups of four. A changed field is looked up in
 * the mesh only after another Update_(), because that call does the rebuilding.
 */
#include "KitFixture.h"

#include "ui/Shape.h"

#include <cmath>

namespace morvane::test {
namespace {

class Shapes : public KitFixture {
protected:
    Shape& makeShape() {
        Node& node = Node::create("Ring", &canvasNode());
        auto& rect = node.addComponent<RectTransform>();
        rect.setAnchors({0, 0}, {0, 0});
        rect.setAnchoredPosition({360, 640});
        return node.addComponent<Shape>();
    }
    static std::size_t quads(Shape& s) { return s.mesh().vertices().size() / 4; }
    // In a ring quad, corner 1 lies on the outer edge and corner 2 on the inner one. In a disc
    // quad, corners 2 and 3 are both the centre.
    static Vector2 vertex(Shape& s, std::size_t quad, std::size_t corner) {
        const Vector3 p = s.mesh().vertices()[quad * 4 + corner].position;
        return {p.x, p.y};
    }
};

TEST_F(Shapes, HalfRingStartsAtTheLeftAndSweepsThroughTheBottom) {
    Shape& ring = makeShape();
    ring.fill = false;
    ring.fillRate = 0.5f;
    ring.Update_();
    EXPECT_TRUE(ring.FixedToSegments);
    EXPECT_EQ(ring.rectTransform().size(), Vector2(100, 100));
    // Half of 360 segments. Quad 90 is then a quarter turn further on, which puts it at the
    // bottom.
    ASSERT_EQ(quads(ring), 180u);
    const Vector2 left = vertex(ring, 0, 1);
    EXPECT_NEAR(left.x, -50, 1e-3f);
    EXPECT_NEAR(left.y, 0, 1e-3f);
    const Vector2 bottom = vertex(ring, 90, 1);
    EXPECT_NEAR(bottom.x, 0, 1e-3f);
    EXPECT_NEAR(bottom.y, -50, 1e-3f);
    EXPECT_NEAR(vertex(ring, 90, 2).y, -45, 1e-3f) << "the inner edge lies thickness inside";
    EXPECT_EQ(vertex(ring, 0, 0), Vector2(0, 0)) << "the walk starts at the centre: the first quad is degenerate";
    EXPECT_EQ(ring.mesh().vertices()[5].uv, Vector2(1, 1));

    ring.fillRate = 1.0f;
    ring.Update_();
    EXPECT_EQ(quads(ring), 361u) << "a full ring at 360 segments";
}

TEST_F(Shapes, ThickRingsCoverTheDiscAndNegativeThicknessIsZero) {
    Shape& ring = makeShape();
    ring.fill = false;
    ring.thickness = 80;  // over half the size
    ring.Update_();
    // The outer radius is 50, so 50 - 80 would be negative and is held at 0.
    EXPECT_EQ(vertex(ring, 10, 2), Vector2(0, 0)) << "an inner radius of 0";
    ring.thickness = -3;
    ring.Update_();
    EXPECT_EQ(ring.thickness, 0.0f);
    const Vector2 inner = vertex(ring, 10, 2);
    EXPECT_NEAR(std::hypot(inner.x, inner.y), 50.0f, 1e-3f) << "no width: the inner edge is the outer one";
}

TEST_F(Shapes, DiscIsPieSlicesWithUvsFromThePosition) {
    Shape& disc = makeShape();
    disc.segments = 8;
    disc.setColor(Color(1, 0, 0, 1));
    disc.Update_();
    EXPECT_FALSE(disc.FixedToSegments);
    // One quad more than the 8 segments, just as the full ring has 361 for 360.
    ASSERT_EQ(quads(disc), 9u);
    for (std::size_t q = 0; q < 9; ++q) {
        EXPECT_EQ(vertex(disc, q, 2), Vector2(0, 0));
        EXPECT_EQ(vertex(disc, q, 3), Vector2(0, 0));
    }
    const UiVertex& v = disc.mesh().vertices()[1];
    // The disc is 100 wide around 0, so x = -50 maps to 0 and x = 50 to 1.
    EXPECT_NEAR(v.uv.x, v.position.x / 100 + 0.5f, 1e-5f);
    EXPECT_EQ(v.color, Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace morvane::test
