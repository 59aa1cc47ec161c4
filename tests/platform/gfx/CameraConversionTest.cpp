// Screen, viewport and world conversions, and that the pixels land where they say.

#include "GlFixture.h"

#include "platform/base/Quaternion.h"

#include <cmath>

namespace morvane {
namespace {

using CameraConversionTest = GlFixture;

// Removes the part of the offset that runs along the ray and measures the rest, which needs a
// direction of length 1. With origin 0, direction (0, 0, 1) and point (3, 4, 7), the part along
// the ray is 7 and the distance is 5. The ray counts as an endless line here, so a point behind
// its origin can also give 0.
float distanceToRay(const Ray& ray, Vector3 point) {
    const Vector3 offset = point - ray.origin;
    return (offset - ray.direction * Vector3::Dot(offset, ray.direction)).magnitude();
}

struct CameraCase {
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Rect rect;
};

TEST_F(CameraConversionTest, WorldToScreenThenRayThroughItHitsThePoint) {
    // Both projections, turned cameras and a partial viewport. On the 64 x 48 target the last rect
    // starts at pixel (16, 24) and is 32 x 24 large, so a conversion that forgets the rect's
    // offset or size fails there.
    const CameraCase cases[] = {
        {false, {0, 0, -5}, {0, 0, 0}, {0, 0, 1, 1}},
        {false, {3, 2, -4}, {20, -35, 10}, {0, 0, 1, 1}},
        {true, {1, -1, -6}, {-15, 40, 0}, {0, 0, 1, 1}},
        {false, {0, 1, -3}, {5, 5, 0}, {0.25f, 0.5f, 0.5f, 0.5f}},
    };
    const Vector3 points[] = {{0, 0, 0}, {0.5f, -0.3f, 1.0f}, {-1.0f, 0.7f, 2.5f}};
    for (const CameraCase& c : cases) {
        camera->orthographic = c.orthographic;
        camera->orthographicSize = 3.0f;
        camera->rect = c.rect;
        camera->transform().setPosition(c.position);
        camera->transform().setRotation(Quaternion::Euler(c.euler));
        for (const Vector3& p : points) {
            const Vector3 screen = camera->worldToScreenPoint(p);
            const Ray ray = camera->screenPointToRay(screen);
            EXPECT_LT(distanceToRay(ray, p), 1e-3f) << c.position.x << " point " << p.x;
            // The distance alone would accept a ray pointing away from the point, so this requires
            // the point to lie in front of the origin.
            EXPECT_GT(Vector3::Dot(p - ray.origin, ray.direction), 0.0f);
            EXPECT_TRUE(Vector3::ApproxEqual(camera->screenToWorldPoint(screen), p, 1e-3f));
            // z is the view depth.
            EXPECT_NEAR(screen.z, Vector3::Dot(p - c.position, camera->transform().forward()), 1e-4f);
        }
    }
}

TEST_F(CameraConversionTest, ScreenPixelsCountFromTheBottomLeft) {
    // The fixture's camera stands at z = -5 and looks along +z, so the origin falls on the middle
    // of the 64 x 48 target, (32, 24), at depth 5.
    const Vector3 centre = camera->worldToScreenPoint(Vector3::zero);
    EXPECT_NEAR(centre.x, 32.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 24.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 5.0f, 1e-4f);
    const Vector3 upRight = camera->worldToScreenPoint(Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_GT(upRight.x, centre.x);
    EXPECT_GT(upRight.y, centre.y);
    // Viewport coordinates run from 0 to 1, so the same middle is 0.5 whatever the target's size.
    const Vector3 viewport = camera->worldToViewportPoint(Vector3::zero);
    EXPECT_NEAR(viewport.x, 0.5f, 1e-5f);
    EXPECT_NEAR(viewport.y, 0.5f, 1e-5f);
}

TEST_F(CameraConversionTest, RenderedPixelsLandWhereWorldToScreenPointSays) {
    // Away from the middle in both directions, so a flipped or mirrored axis would move the cube
    // far from the expected pixel.
    const Vector3 where(1.2f, 0.8f, 0.5f);
    addObject(makeCube(0.3f), unlit(Color::red), where);
    camera->transform().setRotation(Quaternion::Euler(5.0f, 10.0f, 0.0f));
    const Image image = renderImage();
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.getPixel(x, y) == kRed) {
                // Adds pixel centres, not corners: columns 10 to 12 cover 10 to 13, and their
                // average (10.5 + 11.5 + 12.5) / 3 = 11.5 is the middle.
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++count;
            }
    // Guards the divisions below and fails if the cube was not drawn at all.
    ASSERT_GT(count, 0);
    const Vector3 expected = camera->worldToScreenPoint(where);
    // One pixel of tolerance, because the middle of the visible outline is only close to the
    // projected centre of the cube.
    EXPECT_NEAR(sumX / count, expected.x, 1.0);
    EXPECT_NEAR(sumY / count, expected.y, 1.0);
}

TEST_F(CameraConversionTest, OrthographicSizeIsHalfTheVisibleHeight) {
    camera->orthographic = true;
    camera->orthographicSize = 2.0f;
    // Size 2 shows y from -2 to 2, so a point at y = 2 lies exactly on the top edge.
    const Vector3 top = camera->worldToViewportPoint(Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_NEAR(top.y, 1.0f, 1e-5f);
    // The width follows from the target's shape: 64 / 48 = 1.333, so the right edge is at x =
    // 2.667.
    const float aspect = 64.0f / 48.0f;
    EXPECT_NEAR(camera->worldToViewportPoint(Vector3(2.0f * aspect, 0.0f, 0.0f)).x, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace morvane
