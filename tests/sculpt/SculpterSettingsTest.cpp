// The brush settings, quick tools and the subdivide command's question.

#include "SculpterFixture.h"
#include "../core/FeedbackTestSupport.h"

#include "platform/canvas/Sprite.h"
#include "platform/gfx/Image.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"
#include "ui/GlobalColors.h"
#include "ui/UILineRenderer.h"

#include <chrono>
#include <thread>

namespace morvane::sculpt_test {
namespace {

using SculpterSettings = SculpterFixture;

// QuickInvert flips the state on each call, and three things have to move together: isInvert, the
// tool's add flag, which is its opposite, and the button's sprite.
TEST_F(SculpterSettings, InvertTwiceRestoresIconAndTool) {
    auto& image = Node::create("invert").addComponent<UiImage>();
    engine->quickInvertBtn = Handle<UiImage>(&image);
    const auto pixels = std::make_shared<const Image>(1, 1);
    // Index 0 is the sprite of the normal state, index 1 that of the inverted one. Both share one
    // 1x1 image, so the checks below depend on which sprite is set, not on what it shows.
    engine->quickInvertSprites = {std::make_shared<Sprite>("add", pixels), std::make_shared<Sprite>("remove", pixels)};
    // The checks below read through currentTool, so a missing tool has to end the test here.
    ASSERT_TRUE(palette->currentTool);
    engine->QuickInvert(false);
    EXPECT_TRUE(engine->isInvert);
    EXPECT_FALSE(palette->currentTool->add);
    EXPECT_EQ(image.sprite(), engine->quickInvertSprites[1]);
    engine->QuickInvert(false);
    EXPECT_FALSE(engine->isInvert);
    EXPECT_TRUE(palette->currentTool->add);
    EXPECT_EQ(image.sprite(), engine->quickInvertSprites[0]);
}

TEST_F(SculpterSettings, WithLazyTouchOnTheStrokeEndHidesTheTouchLine) {
    Node& line = Node::create("touch line");
    engine->lazy_touch_line = Handle<UILineRenderer>(&line.addComponent<UILineRenderer>());
    for (const bool on : {false, true}) {
        // Set again in each round, because a stroke may have hidden the line. With lazy touch off
        // the stroke end must leave it active, with it on the line must be gone.
        line.setActive(true);
        engine->setLazyTouch(on);
        stroke(-0.5f, 0.5f, 6);
        EXPECT_EQ(line.activeSelf(), !on) << on;
    }
}

// There is one search buffer per symmetry copy: 2 as long as radial is off, and as many as the
// slider says once it is on, here 8. Turning radial off has to shrink them back to 2, and the icon
// follows the same call.
TEST_F(SculpterSettings, RadialCountEightRebuildsTheSearchBuffersAndSwapsTheSymmetryIcon) {
    auto& icon = Node::create("symmetry icon").addComponent<UiText>();
    engine->image_icon_sym = Handle<UiText>(&icon);
    EXPECT_EQ(engine->found_verts.size(), 2u);
    engine->toggle_use_symmetry->isOn = true;
    engine->toggle_use_radial->isOn = true;
    // The switches and the slider get their new state before toggled_radial runs, so that the
    // rebuild finds the count of 8.
    engine->slider_radial_count->value = 8.0f;
    engine->toggled_radial(true);
    EXPECT_EQ(engine->found_verts.size(), 8u);
    EXPECT_EQ(engine->av_nrml.size(), 8u);
    EXPECT_EQ(icon.text(), engine->texture_sym_radial);
    engine->toggle_use_radial->isOn = false;
    engine->toggled_radial(false);
    EXPECT_EQ(engine->found_verts.size(), 2u);
    EXPECT_EQ(icon.text(), engine->texture_sym_axis);
}

TEST_F(SculpterSettings, SymmetryButtonFlipsTheSwitchAndShowsItsState) {
    Node& button = Node::create("symmetry button");
    // The engine is given just the button. symmetryClick has to reach this text through the
    // button's child node to colour it.
    auto& icon = Node::create("icon", &button).addComponent<UiText>();
    engine->symmetryBtn = NodeHandle(&button);
    const ThemeColors& theme = GlobalColors::current();
    engine->symmetryClick();
    EXPECT_TRUE(engine->toggle_use_symmetry->isOn);
    EXPECT_EQ(icon.color(), theme.Secondary_light);
    engine->symmetryClick();
    EXPECT_FALSE(engine->toggle_use_symmetry->isOn);
    EXPECT_EQ(icon.color(), theme.PrimaryTextColor);
}

// setRadius copies the slider to brushRadius in both modes tried here, but to the tool's own size
// in sculpt mode alone.
TEST_F(SculpterSettings, RadiusSliderChangesTheToolSizeOnlyInSculptMode) {
    engine->rad2 = slider(0.8f);
    engine->setRadius(false);
    EXPECT_FLOAT_EQ(engine->brushRadius, 0.8f);
    EXPECT_FLOAT_EQ(palette->currentTool->size, 0.8f);
    Mode::CurrentMode = Mode::modes::maskmode;
    // The tool still has 0.8 from the first half, so a write in mask mode would show up as 0.3 in
    // the last check.
    engine->rad2->value = 0.3f;
    engine->setRadius(false);
    EXPECT_FLOAT_EQ(engine->brushRadius, 0.3f);
    EXPECT_FLOAT_EQ(palette->currentTool->size, 0.8f);
}

TEST_F(SculpterSettings, QuickSmoothTogglesBackToTheLastTool) {
    // Picks a known tool first: the first click has to remember index 2 while it switches to
    // smoothing, and the second one goes back to it.
    palette->selectTool(2);
    engine->smoothingClick();
    EXPECT_EQ(palette->selectedToolIndex, SculptToolList::kSmoothIndex);
    engine->smoothingClick();
    EXPECT_EQ(palette->selectedToolIndex, 2);
}

// Both {count} marks are filled with the shortened number, while the digits of the text itself,
// such as 10 000, stay. A round million loses its decimals and gives 1M.
TEST(SculpterSubdivideQuestion, CountGoesIntoItsPlaceholderOnly) {
    EXPECT_EQ(Sculpter::subdivisionWarning("{count} vertices, 10 000 at most; {count}", 1000000),
              "1M vertices, 10 000 at most; 1M");
    // A text without a placeholder comes back unchanged; its 0 must not be taken for the number.
    EXPECT_EQ(Sculpter::subdivisionWarning("no count here: 0", 1000000), "no count here: 0");
    // 41,943,048 is cut to one decimal of a million, 41.9M, and {limit} is filled in the same
    // short form.
    EXPECT_EQ(Sculpter::subdivisionWarning("{count} of {limit}", 41943048), "41.9M of 8M");
}

}  // namespace
}  // namespace morvane::sculpt_test

namespace morvane::sculpt_test {
namespace {

// Covers the whole command: the job, the mesh swap, the message at the end, then a stroke and the
// undo on the new mesh.
TEST_F(SculpterSettings, SubdivideSplitsTheMeshAndUndoesInOneStep) {
    const auto before = positions();
    const std::size_t triangles = mesh->indices().size();
    const std::size_t steps = undoSteps();
    engine->toggle_subdivision_smooth = toggle(true);
    Node& screen = Node::create("Canvas");
    screen.setTag("Canvas");
    screen.addComponent<RectTransform>();
    screen.addComponent<Canvas>().fitToScreen();
    // The holder has to be in place before the command runs, since the message about its end is
    // read back from the open toasts.
    test::toastHolder(screen);
    engine->Subdevide();  // 3,721 vertices: no question
    // The job runs on its own thread; frames poll it.
    for (int i = 0; i < 5000 && mesh->indices().size() == triangles; ++i) {
        frame();
        // At least 1 ms for each of up to 5000 rounds gives the job about five seconds or more. If
        // it never ends, the assertion below fails instead of the test hanging.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // This counts indices, three per triangle, so a factor of 4 means that each triangle became
    // four.
    ASSERT_EQ(mesh->indices().size(), 4 * triangles);
    EXPECT_EQ(object->subdivisions, 1);
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(std::size_t(engine->vcount), mesh->vertexCount());
    const std::vector<std::string> toasts = test::openToastTexts();
    ASSERT_EQ(toasts.size(), 1u) << "the end is told";
    // The first letter is left out so that the match works with a capital or a small s.
    EXPECT_NE(toasts[0].find("ubdivided"), std::string::npos) << toasts[0];
    popMessage::unregister();
    // The normals are the area-weighted ones of the final (smoothed) positions.
    const std::vector<Vector3> shown(mesh->normals().begin(), mesh->normals().end());
    // Overwrites the mesh's normals in place, which is why they were copied first.
    mesh->recalculateNormals();
    EXPECT_TRUE(sameBytes<Vector3>(shown, mesh->normals()));
    // The brush works on the new mesh.
    const auto subdivided = positions();
    stroke(-1.0f, 1.0f, 4);
    EXPECT_FALSE(sameBytes<Vector3>(subdivided, positions()));
    // The first step back takes the stroke, the second the whole subdivision, down to the old
    // vertices.
    manager->undoRedo(-1);
    manager->undoRedo(-1);
    EXPECT_TRUE(sameBytes<Vector3>(before, mesh->vertices()));
}

}  // namespace
}  // namespace morvane::sculpt_test
