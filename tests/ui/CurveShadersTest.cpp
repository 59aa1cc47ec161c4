/*
 * Draws with the two curve shaders and checks single pixels of the result. Both take their points
 * as a vector array with a separate count, but the fill shader reads them as an outline in screen
 * pixels and the profile shader as curve samples between 0 and 1.
 */
#include "KitGlFixture.h"

#include "platform/gfx/Material.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/gfx/Graphics.h"
#include "ui/CurveShaders.h"

namespace morvane::test {
namespace {

using CurveShadersGl = KitGlFixture;

TEST_F(CurveShadersGl, FillDrawsOnlyInsideTheOutline) {
    RectTransform& rect = box(canvasNode(), "Fill", {360, 640}, {400, 400});
    auto* image = rect.node().getComponent<UiImage>();
    image->setColor(Color(1, 0, 0, 1));
    auto mat = std::make_shared<Material>(CurveShaders::fill());
    // A triangle under the diagonal of the box: (160, 440), (560, 440), (560, 840).
    const std::vector<Vector4> outline{{160, 440, 0, 0}, {560, 840, 0, 0}, {560, 440, 0, 0}};
    mat->setVectorArray("_Points", outline);
    // The count travels separately from the array and has to match its length.
    mat->setInt("_pointsCount", 3);
    image->setMaterial(mat);
    frame();
    const Image shot = render();
    save(shot, "curve_fill");
    // At x = 500 the diagonal stands at y = 780, so y = 500 is inside; at x = 200 it stands at
    // 480, so y = 800 is outside.
    EXPECT_EQ(shot.getPixel(500, 500), Color32(255, 0, 0, 255)) << "under the diagonal";
    EXPECT_EQ(shot.getPixel(200, 800), Color32(0, 0, 0, 255)) << "above it";
}

TEST_F(CurveShadersGl, ProfilePaintsTheCurveRadially) {
    auto mat = std::make_shared<Material>(CurveShaders::profile());
    // The falling diagonal y = 1 - x, from the last sample to the first.
    const std::vector<Vector4> samples{{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {0, 1, 0, 0}};
    mat->setVectorArray("_Points", samples);
    mat->setInt("_pointsCount", 3);
    RenderTarget target(64, 64, RenderTarget::Depth::None);
    Graphics::blit(nullptr, &target, *mat);
    const Image shot = target.read();
    // The distance d from the centre, as a fraction of the radius, reads the curve at 1 - d, which
    // for this diagonal gives d back: about 0.02 here, and about 0.89 or 227 of 255 at x = 60.
    EXPECT_LT(shot.getPixel(32, 32).r, 20) << "the centre reads the curve at 1";
    EXPECT_GT(shot.getPixel(60, 32).r, 150) << "the rim reads it near 0";
    EXPECT_EQ(shot.getPixel(0, 0).a, 0) << "outside the disc";
}

}  // namespace
}  // namespace morvane::test
