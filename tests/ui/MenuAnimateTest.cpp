/*
 * Steps the opening animations and the foldable editing sections through a fake clock and checks
 * positions and scales frame by frame. In the animation tests the node is switched off before the
 * component is added, so that setActive(true) is the moment the animation starts. Frame lengths
 * are chosen by each test, which makes the steps repeatable.
 */
#include "KitFixture.h"

#include "platform/canvas/Button.h"
#include "ui/MenuAnimate.h"
#include "ui/MenuFade.h"
#include "ui/RenderEditing.h"
#include "ui/Ue_menu_animation.h"

#include <vector>

namespace morvane::test {
namespace {

using MenuAnimations = KitFixture;

TEST_F(MenuAnimations, SlideInPassesSixStepsAcrossTheWidth) {
    RectTransform& rect = box(canvasNode(), "Menu", {360, 640}, {400, 300});
    rect.node().setActive(false);
    rect.node().addComponent<MenuAnimate>();
    std::vector<float> xs;
    rect.node().setActive(true);
    xs.push_back(rect.anchoredPosition().x);
    // Seven frames for five moves: positions are recorded only when they change, so the spare
    // frames prove that the slide stops.
    for (int i = 0; i < 7; ++i) {
        frame(0.01);
        if (xs.back() != rect.anchoredPosition().x) xs.push_back(rect.anchoredPosition().x);
    }
    // The slide runs from minus half the width to plus half of it. With a width of 400 that is
    // -200 to 200 in five moves of 80.
    const std::vector<float> expected{-200, -120, -40, 40, 120, 200};
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-3f);
    EXPECT_EQ(rect.anchoredPosition().y, 640.0f) << "the vertical position is kept";
    // Hiding puts the menu back at its starting point.
    rect.node().setActive(false);
    EXPECT_NEAR(rect.anchoredPosition().x, -200.0f, 1e-3f);
}

TEST_F(MenuAnimations, ScaleInGrowsToTheNodesOwnScale) {
    frame();  // the clock's first frame has no length
    Node& node = box(canvasNode(), "Menu").node();
    node.setActive(false);
    // The scale is set before the animation is added, because the node's own scale is the target
    // it grows to.
    node.transform().setLocalScale({2, 2, 1});
    node.addComponent<Ue_menu_animation>();
    node.setActive(true);
    EXPECT_EQ(node.transform().localScale(), Vector3(0.1f, 0.1f, 0.1f));
    frame(0.05);
    const float halfway = node.transform().localScale().x;
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 2.0f);
    // With the frame above this makes 0.25 seconds in all, and the scale must then be exactly the
    // node's own, with no overshoot left.
    for (int i = 0; i < 4; ++i) frame(0.05);
    EXPECT_EQ(node.transform().localScale(), Vector3(2, 2, 1));

    Node& fade = box(canvasNode(), "Fade").node();
    fade.setActive(false);
    fade.addComponent<MenuFade>();
    fade.setActive(true);
    EXPECT_EQ(fade.transform().localScale(), Vector3(0.5f, 0.5f, 1));
    for (int i = 0; i < 4; ++i) frame(0.01);
    EXPECT_EQ(fade.transform().localScale(), Vector3(1, 1, 1));
    fade.setActive(false);
    // Hiding leaves a third of full size, yet opening started from a half, so the two values are
    // separate.
    EXPECT_EQ(fade.transform().localScale(), Vector3(1.0f / 3.0f, 1.0f / 3.0f, 1));
}

TEST_F(MenuAnimations, FoldableSectionsStartWithTheFirstOpenAndFoldOneAtATime) {
    Node& holder = box(canvasNode(), "Holder", {360, 640}, {600, 900}, false).node();
    auto& editing = canvasNode().addComponent<RenderEditing>();
    editing.contentHolder = NodeHandle(&holder);
    editing.subFoldedSize = {600, 60};
    std::vector<RectTransform*> subs;
    for (int i = 0; i < 3; ++i) {
        // Each section is 200 high when open, and 300 apart, so folding to 60 is plain to see in
        // its size.
        RectTransform& sub = box(holder, "Sub" + std::to_string(i), {300, 750.0f - 300.0f * float(i)}, {600, 200}, false);
        Node& button = box(sub.node(), "Button", {300, 170}, {600, 60}).node();
        button.addComponent<Button>();
        box(button, "Label", {0, 0}, {10, 10}, false);
        box(button, "Icon", {0, 0}, {10, 10}, false);
        subs.push_back(&sub);
    }
    box(holder, "Other", {0, 0}, {10, 10}, false);
    frame();
    ASSERT_EQ(editing.subsList.size(), 3u) << "only children named Sub... are sections";
    EXPECT_FALSE(editing.subsList[0].folded);
    EXPECT_TRUE(editing.subsList[1].folded);
    EXPECT_EQ(subs[1]->size(), Vector2(600, 60));
    EXPECT_EQ(subs[0]->size(), Vector2(600, 200));
    // A negative y scale flips the icon upside down to mark a folded section.
    EXPECT_EQ(editing.subsList[1].icon->transform().localScale(), Vector3(1, -1, 1));

    // Passing false opens the section. Its height returns to 200, so the size from before folding
    // must have been kept.
    editing.fold(1, false);
    EXPECT_FALSE(editing.subsList[1].folded);
    EXPECT_FALSE(editing.subsList[0].folded) << "the first stays open";
    EXPECT_EQ(subs[1]->size(), Vector2(600, 200));
    EXPECT_EQ(editing.subsList[1].icon->transform().localScale(), Vector3(1, 1, 1));
}

}  // namespace
}  // namespace morvane::test
