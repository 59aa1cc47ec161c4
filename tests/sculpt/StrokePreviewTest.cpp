/*
 * Checks the row of stamps that previews a stroke, first as plain arithmetic and then on a canvas.
 * The layout tests call strokePreviewStamps with a width, a size and a profile function. The
 * canvas tests pick a brush in the library, build a strip around a template stamp and run a frame,
 * after which the preview's list of stamps can be read.
 */
#include "AlphaTestFixture.h"

#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "sculpt/StrokePreview.h"
#include "sculpt/StrokePreviewLayout.h"

namespace morvane::sculpt_test {
namespace {

const auto flat = [](float) { return 0.5f; };

TEST(StrokePreviewLayout, StampsFollowTheSpacingCentredInTheStrip) {
    // W 300, margins 25: stamps from 25 every 5.5 while below 275 (46 of them); the walk would
    // next reach 278, so the row moves back by (300 - 25 - 278 - 25) / 2 = -14.
    const auto stamps = strokePreviewStamps(300.0f, 11.0f, 50.0f, 50.0f, flat);
    ASSERT_EQ(stamps.size(), 46u);
    EXPECT_NEAR(stamps.front().position.x, 11.0f, 1e-3f);
    EXPECT_NEAR(stamps[1].position.x - stamps[0].position.x, 5.5f, 1e-3f);
    // The angle follows the position along the strip, a full turn over its width: 11 of 300 gives
    // 13.2 degrees.
    EXPECT_NEAR(stamps.front().angle, 11.0f / 300.0f * 360.0f, 1e-3f);
    EXPECT_FLOAT_EQ(stamps.front().position.y, 0.0f) << "a profile at 0.5 is the middle line";
    const auto raised = strokePreviewStamps(300.0f, 11.0f, 50.0f, 50.0f, [](float) { return 0.7f; });
    // The profile's distance from 0.5 is scaled by 50 and by 5, so 0.7 lifts the stamp by 50.
    EXPECT_NEAR(raised.front().position.y, 0.2f * 50.0f * 5.0f, 1e-3f);
}

TEST(StrokePreviewLayout, NoStampsInAStripNotWiderThanItsMargins) {
    // The margins take 25 on each side, so at a width of 50 the walk would start exactly where it
    // has to stop.
    for (float width : {0.0f, 30.0f, 50.0f})
        EXPECT_TRUE(strokePreviewStamps(width, 11.0f, 50.0f, 50.0f, flat).empty()) << width;
    EXPECT_TRUE(strokePreviewStamps(300.0f, 0.0f, 50.0f, 50.0f, flat).empty()) << "no step, no endless walk";
}

class StrokePreviewTest : public AlphaTest {
protected:
    StrokePreview& strip(float width) {
        Node& root = test::uiChild(*canvas, "Strip");
        auto& rect = *root.getComponent<RectTransform>();
        // With both anchors at the same point, the size delta is the strip's size itself.
        rect.setAnchors({0, 0}, {0, 0});
        rect.setSizeDelta({width, 120});
        Node& stamp = test::uiChild(root, "Stamp");
        stamp.addComponent<RawImage>();
        auto& preview = root.addComponent<StrokePreview>();
        preview.container = NodeHandle(&root);
        preview.texture_container = Handle<RectTransform>(&rect);
        preview.alpha_template = NodeHandle(&stamp);
        return preview;
    }
};

TEST_F(StrokePreviewTest, AStripNarrowerThanItsMarginsShowsNoStamps) {
    brushSelection& lib = library();
    lib.clickedBrush(1, false);
    StrokePreview& narrow = strip(40.0f);
    frame();
    EXPECT_TRUE(narrow.alpahs.empty());
}

TEST_F(StrokePreviewTest, StampsShowTheSelectedAlphaAndAreRebuiltOnlyOnChange) {
    brushSelection& lib = library();
    lib.clickedBrush(1, false);
    StrokePreview& preview = strip(300.0f);
    frame();
    ASSERT_EQ(preview.alpahs.size(), 46u);
    EXPECT_EQ(preview.alpahs[0]->getComponent<RawImage>()->texture(), lib.brushesAlphas[1]->texture);
    const Node* first = preview.alpahs[0].get();
    frame();
    // Comparing the node's address tells kept stamps from rebuilt ones that merely look the same.
    EXPECT_EQ(preview.alpahs[0].get(), first) << "nothing changed: the same stamps";
    lib.clickedBrush(2, false);
    frame();
    ASSERT_EQ(preview.alpahs.size(), 46u);
    EXPECT_EQ(preview.alpahs[0]->getComponent<RawImage>()->texture(), lib.brushesAlphas[2]->texture);
    preview.set_enabled(false);
    EXPECT_FALSE(preview.container->activeSelf());
}

}  // namespace
}  // namespace morvane::sculpt_test
