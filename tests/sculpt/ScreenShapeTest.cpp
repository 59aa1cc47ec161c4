// Which screen points each selection shape selects, edges included, and how an object's vertices
// reach the screen in perspective and orthographic views.

#include "platform/base/Random.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "sculpt/selection/ScreenProjection.h"
#include "sculpt/selection/ScreenShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace morvane {
namespace {

std::vector<Lasso_job::Loc> locs(std::initializer_list<Vector2> points) {
    std::vector<Lasso_job::Loc> out;
    for (Vector2 p : points) out.push_back({p.x, p.y});
    return out;
}

struct ShapeCase {
    std::string name;
    ScreenShape shape;
    std::vector<std::pair<Vector2, bool>> points;
};

TEST(ScreenShape, EachShapeSelectsItsInsideWithItsOwnEdgeRule) {
    // An L-shaped outline: its notch (upper right) is outside.
    const ScreenShape ell = ScreenShape::lasso(locs({{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}}));
    const std::vector<ShapeCase> cases = {
        {"lasso",
         ell,
         {{{25, 25}, true},
          {{75, 25}, true},
          {{25, 75}, true},
          {{75, 75}, false},   // the notch
          {{150, 25}, false},  // right of everything
          {{-1, 25}, false},
          {{0, 50}, true},     // left edge: its lower x end counts
          {{100, 25}, false},  // right edge: the upper x end does not
          {{25, 0}, true},     // bottom edge: below the top edge's crossing only
          {{25, 100}, false},
          {{std::nanf(""), 25}, false}}},
        {"line up the middle: its left half",
         ScreenShape::line({50, 0}, {50, 100}),
         {{{10, 50}, true}, {{90, 50}, false}, {{50, 50}, false}, {{-500, 900}, true}}},
        {"the same line drawn down: the other half",
         ScreenShape::line({50, 100}, {50, 0}),
         {{{10, 50}, false}, {{90, 50}, true}}},
        {"rectangle, strict",
         ScreenShape::rectangle({80, 20}, {20, 60}),
         {{{50, 40}, true}, {{20, 40}, false}, {{79.9f, 59.9f}, true}, {{50, 60}, false}, {{10, 40}, false}}},
        {"ellipse, its rim included",
         ScreenShape::ellipse({0, 0}, {100, 50}),
         {{{50, 25}, true}, {{0, 25}, true}, {{50, 50}, true}, {{50, 50.5f}, false}, {{95, 45}, false}}},
        {"rectangle of zero height",
         ScreenShape::rectangle({0, 10}, {100, 10}),
         {{{50, 10}, false}}},
        {"ellipse with a zero axis",
         ScreenShape::ellipse({0, 10}, {100, 10}),
         {{{50, 10}, false}, {{0, 10}, false}}},
        {"ellipse with a zero width",
         ScreenShape::ellipse({50, 0}, {50, 100}),
         {{{50, 50}, false}}},
        {"empty lasso", ScreenShape::lasso({}), {{{0, 0}, false}}},
    };
    for (const ShapeCase& c : cases)
        for (const auto& [point, inside] : c.points)
            EXPECT_EQ(c.shape.contains(point), inside) << c.name << " at (" << point.x << ", " << point.y << ")";
}

TEST(ScreenShape, ALongLassoAnswersAsTheFullEvenOddTest) {
    // A star of 900 corners with random radii, against a grid that hits its corners' x values.
    Random random(7);
    std::vector<Lasso_job::Loc> star;
    for (int k = 0; k < 900; ++k) {
        const double a = 2.0 * 3.14159265358979 * k / 900.0;
        const double r = 40.0 + 60.0 * random.value();
        star.push_back({std::round(200.0 + r * std::cos(a)), std::round(200.0 + r * std::sin(a))});
    }
    const ScreenShape shape = ScreenShape::lasso(star);
    int inside = 0;
    for (int x = 80; x <= 320; x += 2)
        for (int y = 80; y <= 320; y += 3) {
            const bool full = Lasso_job::IsPointInPolygon(star, {double(x), double(y)});
            ASSERT_EQ(shape.contains({float(x), float(y)}), full) << x << ", " << y;
            inside += full;
        }
    EXPECT_GT(inside, 1000);
}

class ScreenProjectionTest : public testing::Test {
protected:
    void TearDown() override { FrameLoop::reset(); }

    // The camera at z = -5 looking at the origin; the object turned, moved and scaled.
    void place(bool orthographic) {
        eye.transform().setPositionAndRotation({0, 0, -5}, Quaternion::identity);
        camera.orthographic = orthographic;
        camera.orthographicSize = 3.0f;
        object.transform().setPositionAndRotation({0.5f, -0.25f, 1.0f}, Quaternion::Euler(10, 30, 0));
        object.transform().setLocalScale({2, 1, 1.5f});
    }

    // A fresh scene before the nodes below are made (a reset in SetUp would free them).
    const bool fresh_ = (FrameLoop::reset(), true);
    Node& eye = Node::create("camera");
    Camera& camera = eye.addComponent<Camera>();
    Node& object = Node::create("object");
};

TEST_F(ScreenProjectionTest, VerticesInFrontLandWhereTheCameraShowsThemAndThoseBehindNowhere) {
    for (const bool orthographic : {false, true}) {
        place(orthographic);
        const ScreenProjection p = ScreenProjection::of(camera, object.transform());
        int front = 0, behind = 0;
        for (int i = -4; i <= 4; ++i)
            for (int j = -4; j <= 4; ++j)
                for (int k = -8; k <= 4; ++k) {
                    const Vector3 local(0.5f * i, 0.5f * j, 0.75f * k);
                    const Vector3 seen = camera.worldToScreenPoint(object.transform().TransformPoint(local));
                    const std::optional<Vector2> s = p.toScreen(local);
                    if (seen.z <= 0.0f) {
                        EXPECT_FALSE(s) << "behind the camera: " << local.x << ", " << local.y << ", " << local.z;
                        ++behind;
                        continue;
                    }
                    ASSERT_TRUE(s);
                    EXPECT_NEAR(s->x, seen.x, 1e-4f);
                    EXPECT_NEAR(s->y, seen.y, 1e-4f);
                    ++front;
                }
        EXPECT_GT(front, 100) << orthographic;
        EXPECT_GT(behind, 100) << orthographic;
    }
}

TEST_F(ScreenProjectionTest, APointBehindThePerspectiveCameraIsNotSelectedByItsMirroredImage) {
    place(false);
    object.transform().setPositionAndRotation(Vector3::zero, Quaternion::identity);
    object.transform().setLocalScale(Vector3::one);
    const ScreenProjection p = ScreenProjection::of(camera, object.transform());
    // Straight behind the eye, a little off axis: the naive projection divides by a negative w
    // and lands mirrored near the middle of the view.
    const Vector3 behind(0.2f, 0.1f, -9.0f);
    const ScreenShape middle = ScreenShape::rectangle({0.25f, 0.25f}, {0.75f, 0.75f});
    EXPECT_FALSE(p.toScreen(behind));
    const Vector3 mirrored = camera.worldToScreenPoint(behind);
    ASSERT_TRUE(middle.contains({mirrored.x, mirrored.y})) << "the fixture shows the fault it guards against";
}

TEST_F(ScreenProjectionTest, BackFacingFollowsTheObjectsRotation) {
    place(true);
    object.transform().setPositionAndRotation(Vector3::zero, Quaternion::Euler(0, 180, 0));
    const ScreenProjection p = ScreenProjection::of(camera, object.transform());
    // The camera looks along +z; turned half round, a normal along +z faces it.
    EXPECT_FALSE(p.backFacing({0, 0, 1}));
    EXPECT_TRUE(p.backFacing({0, 0, -1}));
}

}  // namespace
}  // namespace morvane
