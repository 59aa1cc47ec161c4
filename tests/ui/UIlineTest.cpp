/*
 * Checks the geometry of a line drawn through points: how the path is split into caps and body,
 * and which vertices the mesh gets from it. The tests make a line with known points, then read
 * path() for the segment lengths or mesh() for corners and texture coordinates.
 */
#include "KitFixture.h"

#include "ui/UIline.h"

namespace morvane::test {
namespace {

class Lines : public KitFixture {
protected:
    // Anchors and pivot sit in the lower left corner of a 200 x 100 rectangle, so vertex positions
    // can be read as distances from that corner.
    UIline& makeLine(std::vector<Vector2> points) {
        Node& node = Node::create("Line", &canvasNode());
        auto& rect = node.addComponent<RectTransform>();
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta({200, 100});
        auto& line = node.addComponent<UIline>();
        line.Points = std::move(points);
        return line;
    }
    static std::vector<float> lengths(const std::vector<Vector2>& path) {
        std::vector<float> out;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) out.push_back((path[i + 1] - path[i]).magnitude());
        return out;
    }
};

TEST_F(Lines, TwoPointsGiveTwoCapsAroundTheBody) {
    UIline& line = makeLine({{0, 0}, {100, 0}});
    // A cap takes 24 units at either end, which leaves 100 - 48 = 52 for the body.
    const std::vector<float> expected{24, 52, 24};
    EXPECT_EQ(lengths(line.path()), expected);
    const auto& vertices = line.mesh().vertices();
    ASSERT_EQ(vertices.size(), (3u + 2u) * 4u) << "three segments and two joints";
    EXPECT_EQ(vertices[0].uv, Vector2(0, 0));
    EXPECT_EQ(vertices[2].uv, Vector2(0.5f, 1)) << "the start cap uses the left half";
    // Four vertices make a quad and the end cap is the last of the five, so index 18 is its third
    // corner, as index 2 is for the start cap.
    EXPECT_EQ(vertices[18].uv, Vector2(1, 1)) << "the end cap uses the right half";
    EXPECT_NEAR(vertices[0].position.y, -1, 1e-4f) << "a band of LineThickness along the segment";
    EXPECT_NEAR(vertices[1].position.y, 1, 1e-4f);
    EXPECT_NEAR(vertices[2].position.x, 24, 1e-4f);
}

TEST_F(Lines, FewerThanTwoPointsDrawTheDiagonalAndRepeatsHaveNoCap) {
    UIline& line = makeLine({{5, 5}});
    // Building the mesh writes the substitute diagonal into Points itself.
    line.mesh();
    EXPECT_EQ(line.Points, (std::vector<Vector2>{{0, 0}, {1, 1}}));
    UIline& same = makeLine({{10, 10}, {10, 10}});
    EXPECT_EQ(lengths(same.path()), (std::vector<float>{0, 0, 0}));
    UIline& bent = makeLine({{0, 0}, {100, 0}, {100, 100}});
    // Caps shorten the two outer ends, 100 - 24 = 76, and the corner between them gets none.
    EXPECT_EQ(lengths(bent.path()), (std::vector<float>{24, 76, 76, 24}));
}

TEST_F(Lines, RelativePointsScaleWithTheRectangleAndMargins) {
    UIline& line = makeLine({{0, 0}, {1, 0}});
    line.relativeSize = true;
    line.UseMargins = true;
    line.Margin = {20, 10};
    line.LineThickness = 4;
    // Makes the next mesh() build from the fields set above.
    line.setVerticesDirty();
    const auto& vertices = line.mesh().vertices();
    // The path's units are fractions here: the caps reach 24 fractions before scaling.
    EXPECT_NEAR(vertices[0].position.x, 10, 1e-3f) << "offset by half the margin";
    EXPECT_NEAR(vertices[0].position.y, 5 - 2, 1e-3f);
    const UiVertex& end = vertices.back();
    EXPECT_NEAR(end.position.x, 10 + 180, 1e-3f) << "scaled by the width less the margin";
    // Angles are in degrees: a quarter turn about z takes the x axis to the y axis.
    const Vector3 turned = UIline::RotatePointAroundPivot({1, 0, 0}, {0, 0, 0}, {0, 0, 90});
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, 1, 1e-5f);
}

}  // namespace
}  // namespace morvane::test
