/*
 * Builds small canvases, draws them off screen and compares chosen pixels with the expected
 * colours. Overlay canvases go through the fixture's render(), while the camera test renders into
 * its own target and also casts rays at the same pixels, so that what is seen and what is hit must
 * agree. Pixel coordinates start at the lower left, like the positions given to the elements.
 * Comparisons allow a few steps per channel for blending and rounding.
 */
#include "CanvasGlFixture.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/HorizontalLayoutGroup.h"
#include "platform/canvas/Polyline.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/SpriteLibrary.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiRaycaster.h"
#include "platform/canvas/UiText.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/Transform.h"

namespace morvane::test {
namespace {

const Color32 kBackground(26, 26, 31);

// Anchors and pivot all sit at the parent's lower left corner, so `min` is simply the offset of
// the block's own lower left corner from there and can be read as pixels in the tests.
RectTransform& block(Node& parent, const std::string& name, Vector2 min, Vector2 size, const Color& color) {
    RectTransform& rt = uiNode(parent, name, size);
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0, 0});
    rt.setAnchoredPosition(min);
    rt.node().addComponent<UiImage>().setColor(color);
    return rt;
}

class CanvasRender : public CanvasGlTest {
protected:
    void SetUp() override {
        CanvasGlTest::SetUp();
        // Set after the base set-up; the pixel positions in the tests below count on this size
        // unless they set another.
        UiScreen::setSize(320, 240);
    }
};

TEST_F(CanvasRender, ImagesMasksAndGroupsDrawWhereTheyShould) {
    block(canvasNode(), "Red", {10, 10}, {50, 40}, Color::red);
    // A mask at 100..200 x 100..150 with a child that sticks out on the right.
    RectTransform& mask = block(canvasNode(), "Mask", {100, 100}, {100, 50}, Color(0, 0, 1, 1));
    mask.node().addComponent<RectMask2D>();
    // Relative to the mask, so on screen it covers 150..270 by 110..140 and the mask cuts it at x
    // = 200. The pixel at 230 below lies in the child but outside the mask.
    block(mask.node(), "Inside", {50, 10}, {120, 30}, Color::green);
    // Half-transparent white through a group.
    RectTransform& faded = block(canvasNode(), "Faded", {250, 10}, {50, 50}, Color::white);
    faded.node().addComponent<CanvasGroup>().setAlpha(0.5f);

    const Image shot = render();
    save(shot, "canvas_basics");
    EXPECT_TRUE(near(shot.getPixel(30, 30), Color32(255, 0, 0)));
    EXPECT_TRUE(near(shot.getPixel(5, 5), kBackground));
    EXPECT_TRUE(near(shot.getPixel(120, 105), Color32(0, 0, 255)));    // mask, below the child
    EXPECT_TRUE(near(shot.getPixel(170, 125), Color32(0, 255, 0)));    // child inside the mask
    EXPECT_TRUE(near(shot.getPixel(230, 125), kBackground));           // child clipped off
    // Half of 255 plus half of 26 is about 140, and with 31 in blue 143.
    EXPECT_TRUE(near(shot.getPixel(275, 35), Color32(140, 140, 143), 4));  // 0.5 white over the background
}

TEST_F(CanvasRender, SlicedSpriteKeepsItsCorners) {
    RectTransform& panel = block(canvasNode(), "Panel", {20, 20}, {280, 200}, Color::white);
    // The block already carries an image, which is changed here rather than adding a second one.
    auto* image = panel.node().getComponent<UiImage>();
    image->setSprite(SpriteLibrary::shared().find("rounded12"));
    image->setType(UiImage::Type::Sliced);
    const Image shot = render();
    save(shot, "canvas_sliced");
    EXPECT_TRUE(near(shot.getPixel(21, 21), kBackground, 30));       // corner cut by the radius
    // One pixel above the bottom edge and 12 along it the panel is already solid, so the corner
    // has not been stretched along with the 280 x 200 panel.
    EXPECT_TRUE(near(shot.getPixel(20 + 12, 20 + 1), Color32(255, 255, 255), 8));  // edge past the corner
    EXPECT_TRUE(near(shot.getPixel(160, 120), Color32(255, 255, 255)));
    EXPECT_TRUE(near(shot.getPixel(298, 218), kBackground, 30));
}

TEST_F(CanvasRender, PolylineAndTextDraw) {
    RectTransform& lineRect = uiNode(canvasNode(), "Line", {320, 240});
    // Anchors at opposite corners with a zero size delta make the rectangle follow the whole 320 x
    // 240 canvas.
    lineRect.setAnchors({0, 0}, {1, 1});
    lineRect.setSizeDelta({0, 0});
    auto& line = lineRect.node().addComponent<Polyline>();
    // Points are now fractions of the rectangle: (0.1, 0.1) is pixel (32, 24) and the peak (0.5,
    // 0.5) is (160, 120).
    line.setRelativeSize(true);
    line.setPoints({{0.1f, 0.1f}, {0.5f, 0.5f}, {0.9f, 0.1f}});
    line.setThickness(6);
    line.setColor(Color::yellow);

    RectTransform& labelRect = uiNode(canvasNode(), "Label", {300, 40});
    labelRect.setAnchors({0.5f, 1}, {0.5f, 1});
    labelRect.setPivot({0.5f, 1});
    // The box hangs 10 below the top edge and is 40 high, so it covers rows 190 to 230, the same
    // area that is scanned for text pixels below.
    labelRect.setAnchoredPosition({0, -10});
    auto& label = labelRect.node().addComponent<UiText>();
    label.setText("Hello <color=#FF0000>UI</color>");
    label.setFontSize(26);
    label.setAlignment(TextAnchor::UpperCenter);

    const Image shot = render();
    save(shot, "canvas_line_text");
    // Centre of the first segment, at (0.3, 0.3) of the screen.
    EXPECT_TRUE(near(shot.getPixel(96, 72), Color32(255, 235, 4), 6));
    // Inside the label's box but under its top-aligned text, and well above the line's peak at
    // 120.
    EXPECT_TRUE(near(shot.getPixel(160, 200), kBackground));
    // Glyph shapes are not compared pixel by pixel; it is enough that both colours occur often.
    // The yellow line would count as light, but it ends far below the scanned rows.
    int light = 0, red = 0;
    for (int y = 190; y < 230; ++y)
        for (int x = 10; x < 310; ++x) {
            const Color32 p = shot.getPixel(x, y);
            light += p.r > 200 && p.g > 200 ? 1 : 0;
            red += p.r > 200 && p.g < 80 ? 1 : 0;
        }
    EXPECT_GT(light, 50);
    EXPECT_GT(red, 20);
}

TEST_F(CanvasRender, ARowOfButtonsDrawsInFewBatches) {
    // The wide row needs a larger screen than the fixture's; it has to be set before drawing
    // because the image takes the screen's size.
    UiScreen::setSize(720, 200);
    RectTransform& row = uiNode(canvasNode(), "Row", {700, 80});
    auto& layout = row.node().addComponent<HorizontalLayoutGroup>();
    layout.setSpacing(8);
    for (int i = 0; i < 8; ++i) {
        RectTransform& button = uiNode(row.node(), "Button" + std::to_string(i));
        auto& bg = button.node().addComponent<UiImage>();
        // The same sprite on all the buttons lets their backgrounds share one draw call.
        bg.setSprite(SpriteLibrary::shared().find("rounded8"));
        bg.setType(UiImage::Type::Sliced);
        bg.setColor(Color(0.3f, 0.3f, 0.35f, 1));
        RectTransform& caption = uiNode(button.node(), "Text");
        caption.setAnchors({0, 0}, {1, 1});
        caption.setSizeDelta({0, 0});
        auto& text = caption.node().addComponent<UiText>();
        text.setText("B" + std::to_string(i));
        text.setAlignment(TextAnchor::MiddleCenter);
    }
    const Image shot = render();
    save(shot, "canvas_batches");
    // In tree order the 8 backgrounds and 8 captions alternate, which drawn one by one would be 16
    // calls. Getting 2 means elements were grouped across buttons without changing the picture.
    EXPECT_EQ(CanvasRenderer::lastStats().drawCalls, 2);  // all backgrounds, then all captions
}

TEST_F(CanvasRender, AWorldCanvasIsSeenAndHitThroughItsCamera) {
    Node& eye = Node::create("Camera");
    // Ten units in front of the canvas, looking along positive Z at the origin.
    eye.transform().setPosition({0, 0, -10});
    auto& camera = eye.addComponent<Camera>();
    auto target = std::make_shared<RenderTarget>(320, 240, RenderTarget::Depth::Bits24);
    camera.targetTexture = target;
    // Same colour as kBackground, so the empty pixels can be checked against it here too.
    camera.backgroundColor = Color(0.1f, 0.1f, 0.12f, 1.0f);

    // A 4 x 4 world-unit canvas at the origin facing the camera, a red box in its middle.
    Node& world = Node::create("World");
    RectTransform& worldRect = world.addComponent<RectTransform>();
    auto& worldCanvas = world.addComponent<Canvas>();
    worldCanvas.setRenderMode(RenderMode::WorldSpace);
    worldCanvas.setWorldCamera(&camera);
    worldRect.setSizeDelta({400, 400});
    // 400 canvas units at 0.01 make the 4 world units, and the box of 200 becomes 2 units wide.
    worldRect.setScale({0.01f, 0.01f});
    RectTransform& box = uiNode(world, "Box", {200, 200});
    box.node().addComponent<UiImage>().setColor(Color::red);

    // The camera draws first and the canvases go on top, into the target bound in between; the
    // other order would let the camera's background cover them.
    camera.render();
    Graphics::setRenderTarget(target.get());
    CanvasRenderer::renderForCamera(camera);
    const Image shot = target->read();
    save(shot, "canvas_world");
    EXPECT_EQ(CanvasRenderer::lastStats().canvases, 1);
    EXPECT_TRUE(near(shot.getPixel(160, 120), Color32(255, 0, 0)));
    EXPECT_TRUE(near(shot.getPixel(5, 5), kBackground));

    // The middle of the 320 x 240 target, the pixel just found to be red.
    const std::vector<RaycastResult> hits = UiRaycaster::raycastAll({160, 120});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().node.get(), &box.node());
    // The hit lies on the canvas plane, which is at the origin.
    EXPECT_NEAR(hits.front().worldPosition.z, 0, 1e-4f);
    EXPECT_TRUE(UiRaycaster::raycastAll({5, 5}).empty());

    // A camera-space canvas fills the camera's view: a box in its lower-left corner lands in the
    // lower-left pixels, in front of the world canvas.
    Node& screenSpace = Node::create("Camera Canvas");
    screenSpace.addComponent<RectTransform>();
    auto& cameraCanvas = screenSpace.addComponent<Canvas>();
    cameraCanvas.setRenderMode(RenderMode::ScreenSpaceCamera);
    cameraCanvas.setWorldCamera(&camera);
    // Puts the plane at z = -5, between the camera at -10 and the world canvas at 0.
    cameraCanvas.setPlaneDistance(5);
    RectTransform& corner = uiNode(screenSpace, "Corner", {50, 50});
    corner.setAnchors({0, 0}, {0, 0});
    corner.setPivot({0, 0});
    corner.setAnchoredPosition({0, 0});
    corner.node().addComponent<UiImage>().setColor(Color::green);
    camera.render();
    Graphics::setRenderTarget(target.get());
    CanvasRenderer::renderForCamera(camera);
    const Image both = target->read();
    save(both, "canvas_camera_space");
    EXPECT_TRUE(near(both.getPixel(25, 25), Color32(0, 255, 0)));
    EXPECT_TRUE(near(both.getPixel(60, 60), kBackground));
    // The new canvas is empty here, so the world canvas behind it still shows through.
    EXPECT_TRUE(near(both.getPixel(160, 120), Color32(255, 0, 0)));
    const std::vector<RaycastResult> cornerHits = UiRaycaster::raycastAll({25, 25});
    ASSERT_FALSE(cornerHits.empty());
    // The ray must find the green box itself, by identity, at a pixel where it was drawn.
    EXPECT_EQ(cornerHits.front().node.get(), &corner.node());
}

}  // namespace
}  // namespace morvane::test
