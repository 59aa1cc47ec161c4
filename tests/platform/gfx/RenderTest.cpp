// Pixels through the whole path: scene, camera, materials, target, read-back.

#include "GlFixture.h"

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/LineRenderer.h"
#include "platform/scene/FrameLoop.h"

namespace morvane {
namespace {

using RenderTest = GlFixture;

TEST_F(RenderTest, UnlitCubeIsCentredWithTheClearColourInTheCorners) {
    addObject(makeCube(), unlit(Color::red));
    const Image image = renderImage();
    EXPECT_EQ(image.getPixel(32, 24), kRed);
    // These are the four corner pixels of a 64 by 48 image.
    for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 47}, {63, 47}}) EXPECT_EQ(image.getPixel(x, y), kBlue);
    // The cube's image is symmetric about the centre: as many red pixels left as right of it.
    int left = 0, right = 0;
    // Columns 0 to 31 and 32 to 63 are the two halves of the middle row. The comparison adds 1 for
    // each red pixel.
    for (int x = 0; x < 32; ++x) left += image.getPixel(x, 24) == kRed;
    for (int x = 32; x < 64; ++x) right += image.getPixel(x, 24) == kRed;
    EXPECT_GT(left, 0);
    EXPECT_EQ(left, right);
}

TEST_F(RenderTest, InsideOfACubeIsCulled) {
    // Seen from inside, every face winds counter-clockwise on screen: a back face.
    addObject(makeCube(4.0f), unlit(Color::red), Vector3(0.0f, 0.0f, -5.0f));
    const Image image = renderImage();
    // Steps of 7 sample ten columns and seven rows, 70 pixels in all. ASSERT stops at the first
    // wrong one instead of reporting the lot.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(image.getPixel(x, y), kBlue) << x << "," << y;
}

TEST_F(RenderTest, CullingMaskHidesLayersItLacks) {
    addObject(makeCube(), unlit(Color::red), Vector3::zero, 11);
    // The mask holds one bit per layer. First every bit but that of layer 11 is set, then that bit
    // alone, so the same cube is hidden and then shown.
    camera->cullingMask = ~layerBit(11);
    EXPECT_EQ(renderImage().getPixel(32, 24), kBlue);
    camera->cullingMask = layerBit(11);
    EXPECT_EQ(renderImage().getPixel(32, 24), kRed);
}

TEST_F(RenderTest, InactiveNodesAndDisabledRenderersAreNotDrawn) {
    MeshRenderer& renderer = addObject(makeCube(), unlit(Color::red));
    renderer.setEnabled(false);
    EXPECT_EQ(renderImage().getPixel(32, 24), kBlue);
    // Switched back on before the node is made inactive, so each of the two switches is seen
    // hiding the cube by itself.
    renderer.setEnabled(true);
    renderer.node().setActive(false);
    EXPECT_EQ(renderImage().getPixel(32, 24), kBlue);
    renderer.node().setActive(true);
    EXPECT_EQ(renderImage().getPixel(32, 24), kRed);
}

TEST_F(RenderTest, MirroredObjectsKeepTheirOutsideFaces) {
    MeshRenderer& renderer = addObject(makeCube(), unlit(Color::red));
    // A scale of -1 on one axis mirrors the cube and reverses the winding of its triangles, which
    // is what back-face culling goes by.
    renderer.transform().setLocalScale(Vector3(-1.0f, 1.0f, 1.0f));
    EXPECT_EQ(renderImage().getPixel(32, 24), kRed);
}

TEST_F(RenderTest, ClearModes) {
    struct Case {
        CameraClearFlags flags;
        Color32 expected;
    };
    // The target first holds green; each mode then renders an empty scene over it.
    const Case cases[] = {
        {CameraClearFlags::Color, Color32(0, 0, 255, 128)},
        {CameraClearFlags::Depth, Color32(0, 255, 0, 255)},
        {CameraClearFlags::Nothing, Color32(0, 255, 0, 255)},
        {CameraClearFlags::Sky, Color32(0, 0, 255, 128)},  // no skybox material: the colour
    };
    // An alpha of 128 / 255 comes back as the byte 128, so the expected values also show that
    // clearing writes alpha.
    camera->backgroundColor = Color(0.0f, 0.0f, 1.0f, 128.0f / 255.0f);
    for (const Case& c : cases) {
        // The clear acts on the target that is current, so this has to come first. Repeating both
        // for every case keeps the result of one mode out of the next.
        Graphics::setRenderTarget(target.get());
        Graphics::clear(true, true, Color::green);
        // Depth and Nothing both leave the green in place, since neither touches colour.
        camera->clearFlags = c.flags;
        EXPECT_EQ(renderImage().getPixel(5, 5), c.expected) << int(c.flags);
    }
}

TEST_F(RenderTest, SkyClearDrawsTheSkyboxMaterial) {
    auto sky = std::make_shared<Material>(shader("sky_gradient"));
    // With all three colours equal the gradient is flat, so the corner can be compared exactly.
    for (const char* name : {"_SkyTop", "_SkyHorizon", "_SkyBottom"}) sky->setColor(name, Color(1.0f, 1.0f, 0.0f, 1.0f));
    camera->clearFlags = CameraClearFlags::Sky;
    camera->skybox = sky;
    addObject(makeCube(), unlit(Color::red));
    const Image image = renderImage();
    EXPECT_EQ(image.getPixel(0, 0), Color32(255, 255, 0, 255));
    // The sky fills what the cube leaves free and must not cover it.
    EXPECT_EQ(image.getPixel(32, 24), kRed);
}

TEST_F(RenderTest, MaterialValueWinsOverGlobalAndUnsetFallsBack) {
    // The global stays green through the first two renders. The first shows that the material's
    // own red hides it, the second that it takes over once the material has no value.
    shaderGlobals().setColor("_Color", Color::green);
    MeshRenderer& own = addObject(makeCube(), unlit(Color::red));
    EXPECT_EQ(renderImage().getPixel(32, 24), kRed);

    // Only the value is removed. The same material keeps drawing, so the lookup has to be made
    // afresh for each draw.
    own.material()->remove("_Color");
    EXPECT_EQ(renderImage().getPixel(32, 24), Color32(0, 255, 0, 255));

    shaderGlobals().remove("_Color");  // then the shader's default, white
    EXPECT_EQ(renderImage().getPixel(32, 24), Color32(255, 255, 255, 255));
}

TEST_F(RenderTest, TransparentQueuesBlendBackToFront) {
    // Two half-transparent quads-in-depth: the nearer one must be blended last whatever the
    // order the renderers were added in.
    std::shared_ptr<Shader> blended =
        Shader::fromSource("blended", R"(@queue transparent
@pass
@zwrite off
@blend alpha
@vertex
void main() { gl_Position = u_MatrixMVP * vec4(a_Position, 1.0); }
@fragment
uniform vec4 _Color;
void main() { o_Color = _Color; }
)");
    ASSERT_TRUE(blended);
    auto near = std::make_shared<Material>(blended);
    near->setColor("_Color", Color(1.0f, 0.0f, 0.0f, 0.5f));
    auto far = std::make_shared<Material>(blended);
    far->setColor("_Color", Color(0.0f, 1.0f, 0.0f, 0.5f));
    // The nearer cube is added first on purpose. Blending in that order would end with green on
    // top, (0.25, 0.5, 0) or about (64, 128, 0), which the checks below reject.
    addObject(makeCube(), near, Vector3(0.0f, 0.0f, -1.0f));
    addObject(makeCube(), far, Vector3(0.0f, 0.0f, 1.0f));
    // Starting from black keeps the background out of the sums.
    camera->backgroundColor = Color::black;
    const Color32 pixel = renderImage().getPixel(32, 24);
    // far over black: (0, .5, 0); near over that: (.5, .25, 0).
    EXPECT_NEAR(pixel.r, 128, 2);
    EXPECT_NEAR(pixel.g, 64, 2);
}

TEST_F(RenderTest, QueuedMeshIsDrawnByTheNextRenderOnly) {
    // The last argument is the layer, which is matched against the camera's culling mask like that
    // of a scene object.
    Graphics::drawMesh(makeCube(), Matrix4x4::identity, unlit(Color::red), 0);
    EXPECT_EQ(renderImage().getPixel(32, 24), kRed);
    // Drawing takes the mesh out of the queue, so a second render finds nothing.
    EXPECT_EQ(renderImage().getPixel(32, 24), kBlue);

    // A mesh for another camera, or on a layer this camera does not show, stays queued.
    Graphics::drawMesh(makeCube(), Matrix4x4::identity, unlit(Color::red), 5);
    camera->cullingMask = ~layerBit(5);
    EXPECT_EQ(renderImage().getPixel(32, 24), kBlue);
    // The render passed the mesh over without removing it. Once the mask shows layer 5 again, the
    // next render draws it.
    EXPECT_EQ(DrawQueue::instance().size(), 1u);
    camera->cullingMask = ~0u;
    EXPECT_EQ(renderImage().getPixel(32, 24), kRed);

    // Not taken in the frame it was queued in or the next: dropped.
    Graphics::drawMesh(makeCube(), Matrix4x4::identity, unlit(Color::red), 5);
    camera->cullingMask = ~layerBit(5);
    // This starts the frame after the one the mesh was queued in. It is still held, and the blue
    // below comes from the mask.
    FrameLoop::runFrame();
    EXPECT_EQ(renderImage().getPixel(32, 24), kBlue);
    // The second frame drops it, so opening the mask afterwards brings nothing back.
    FrameLoop::runFrame();
    camera->cullingMask = ~0u;
    EXPECT_EQ(renderImage().getPixel(32, 24), kBlue);
    EXPECT_EQ(DrawQueue::instance().size(), 0u);
}

TEST_F(RenderTest, KeywordsSelectCachedVariants) {
    std::shared_ptr<Shader> s = Shader::fromSource("keyed", R"(@keywords RED
@pass
@vertex
void main() { gl_Position = u_MatrixMVP * vec4(a_Position, 1.0); }
@fragment
void main() {
#ifdef RED
    o_Color = vec4(1.0, 0.0, 0.0, 1.0);
#else
    o_Color = vec4(0.0, 1.0, 0.0, 1.0);
#endif
}
)");
    ASSERT_TRUE(s);
    auto material = std::make_shared<Material>(s);
    addObject(makeCube(), material);
    EXPECT_EQ(renderImage().getPixel(32, 24), Color32(0, 255, 0, 255));
    // The keyword is changed on a material that has already been drawn, so the variant must be
    // chosen at each draw and not once when the material is made.
    material->enableKeyword("RED");
    material->enableKeyword("UNDECLARED");  // ignored: not a keyword of the shader
    EXPECT_EQ(renderImage().getPixel(32, 24), kRed);
    const std::string enabled[] = {"RED"};
    // The first mask comes from RED alone and the second from the material's keywords, which
    // include the undeclared one. Equal pointers show that the extra name adds no bit and that the
    // program is cached, not built again.
    EXPECT_EQ(s->program(0, s->keywordMask(enabled)), s->program(0, s->keywordMask(material->keywords())));
    // One declared keyword gives two masks: 0 without RED and 1 with it.
    EXPECT_NE(s->program(0, 0), s->program(0, 1));
}

TEST_F(RenderTest, ShaderThatDoesNotCompileDrawsNothing) {
    std::shared_ptr<Shader> broken = Shader::fromSource("broken", R"(@pass
@vertex
void main() { gl_Position = undefined_thing; }
@fragment
void main() { o_Color = vec4(1.0); }
)");
    // Creation succeeds although the vertex stage is invalid GLSL. The failure appears only when a
    // program is asked for, as a null pointer and a message naming the stage.
    ASSERT_TRUE(broken);
    addObject(makeCube(), std::make_shared<Material>(broken));
    EXPECT_EQ(renderImage().getPixel(32, 24), kBlue);
    std::string error;
    EXPECT_EQ(broken->program(0, 0, &error), nullptr);
    EXPECT_NE(error.find("vertex stage"), std::string::npos) << error;
}

TEST_F(RenderTest, DirectionalLightBrightensTheFacesTurnedToIt) {
    auto lit = std::make_shared<Material>(shader("lit"));
    lit->setColor("_Ambient", Color::black);
    // No ambient and no gloss, so the pixel shows the light's diffuse part alone.
    lit->setFloat("_Glossiness", 0.0f);
    addObject(makeCube(), lit);
    Node& lightNode = Node::create("light");
    Light& light = lightNode.addComponent<Light>(LightType::Directional);
    light.color = Color(1.0f, 0.5f, 0.25f, 1.0f);
    // Shining along +Z onto the face the camera sees.
    lightNode.transform().setRotation(Quaternion::LookRotation(Vector3::forward));
    // The light hits the face head-on, so its colour arrives in full: 1, 0.5 and 0.25 become about
    // 255, 128 and 64.
    const Color32 facing = renderImage().getPixel(32, 24);
    EXPECT_NEAR(facing.r, 255, 2);
    EXPECT_NEAR(facing.g, 128, 2);
    EXPECT_NEAR(facing.b, 64, 2);

    lightNode.transform().setRotation(Quaternion::LookRotation(Vector3::back));
    // The light now comes from behind the visible face and adds nothing, while alpha stays opaque.
    EXPECT_EQ(renderImage().getPixel(32, 24), Color32(0, 0, 0, 255));

    // Intensity scales; a disabled light gives nothing.
    lightNode.transform().setRotation(Quaternion::LookRotation(Vector3::forward));
    light.intensity = 0.5f;
    EXPECT_NEAR(renderImage().getPixel(32, 24).r, 128, 2);
    light.setEnabled(false);
    EXPECT_EQ(renderImage().getPixel(32, 24), Color32(0, 0, 0, 255));
}

TEST_F(RenderTest, PointLightReachesOnlyItsRange) {
    auto lit = std::make_shared<Material>(shader("lit"));
    lit->setColor("_Ambient", Color::black);
    lit->setFloat("_Glossiness", 0.0f);
    addObject(makeCube(), lit);
    Node& lightNode = Node::create("light");
    Light& light = lightNode.addComponent<Light>(LightType::Point);
    // The cube's near face is at z = -0.5, so the light stands 1.5 in front of it: inside a range
    // of 10, outside a range of 1.
    lightNode.transform().setPosition(Vector3(0.0f, 0.0f, -2.0f));
    light.range = 10.0f;
    EXPECT_GT(renderImage().getPixel(32, 24).r, 100);
    light.range = 1.0f;  // the face is 1.5 away
    // Exactly 0 is expected: beyond the range the light is cut off, not merely faint.
    EXPECT_EQ(renderImage().getPixel(32, 24).r, 0);
}

TEST_F(RenderTest, LineRendererDrawsCameraFacingQuads) {
    Node& node = Node::create("guide");
    LineRenderer& line = node.addComponent<LineRenderer>(std::make_shared<Material>(shader("vertex_color")));
    // Two points make one segment, 4 long and centred on the view, so the middle pixel lies on it.
    line.positions = {Vector3(-2.0f, 0.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f)};
    line.width = 0.4f;
    line.color = Color::red;
    const Image image = renderImage();
    EXPECT_EQ(image.getPixel(32, 24), kRed);
    // Same column as the centre but 16 rows up, well beyond half the line's width.
    EXPECT_EQ(image.getPixel(32, 40), kBlue);
    EXPECT_EQ(image.getPixel(20, 24), kRed);
    EXPECT_EQ(image.getPixel(5, 24), kBlue);  // past the line's end
}

TEST_F(RenderTest, PostRenderListenersDrawWithTheCameraMatrices) {
    std::shared_ptr<Mesh> cube = makeCube();
    std::shared_ptr<Material> red = unlit(Color::red);
    int calls = 0;
    // The listener holds references to locals of this test, so the camera must not render again
    // once the test body has returned.
    camera->postRender().add([&](Camera&) {
        ++calls;
        // Draws at once instead of queueing. Only the object's matrix is passed, so the view and
        // projection have to be still set from the camera when listeners run.
        Graphics::drawMeshNow(*cube, Matrix4x4::identity, *red);
    });
    EXPECT_EQ(renderImage().getPixel(32, 24), kRed);
    EXPECT_EQ(calls, 1);
}

TEST_F(RenderTest, DepthTargetHoldsSampleableDepth) {
    EXPECT_EQ(target->depthTexture()->format(), Texture::Format::Depth24);
    addObject(makeCube(), unlit(Color::red));
    // Rendered without reading the colour back, as only the depth texture is of interest.
    camera->render();
    std::shared_ptr<Shader> show = Shader::fromSource("show depth", R"(@pass
@vertex
VARYING vec2 v_Uv;
void main() { v_Uv = a_Uv; gl_Position = vec4(a_Position, 1.0); }
@fragment
VARYING vec2 v_Uv;
uniform sampler2D _MainTex;
void main() { o_Color = vec4(texture(_MainTex, v_Uv).r, 0.0, 0.0, 1.0); }
)");
    ASSERT_TRUE(show);
    Material material(show);
    // The depth is drawn into a separate target because sampling a texture that is attached to the
    // current target is undefined in OpenGL. The sizes match and there is no filtering, so pixels
    // correspond one to one.
    RenderTarget shown(target->width(), target->height(), RenderTarget::Depth::None, FilterMode::Point);
    Graphics::blit(target->depthTexture(), &shown, material);
    const Image depth = shown.read();
    EXPECT_EQ(depth.getPixel(0, 0).r, 255);   // cleared to the far plane
    EXPECT_LT(depth.getPixel(32, 24).r, 255);  // the cube's face
}

TEST_F(RenderTest, ViewportRectDrawsIntoPartOfTheTarget) {
    addObject(makeCube(), unlit(Color::red));
    // The rectangle is in fractions of the target: x, y, width, height. Half of 64 columns leaves
    // 32 to 63, with their middle at 48.
    camera->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    Graphics::setRenderTarget(target.get());
    // Green marks what the camera does not touch. Blue at (62, 2) then shows that the camera
    // cleared its own part, and green at (10, 24) that its clear stayed within it.
    Graphics::clear(true, true, Color::green);
    const Image image = renderImage();
    EXPECT_EQ(image.getPixel(10, 24), Color32(0, 255, 0, 255));  // left half untouched
    EXPECT_EQ(image.getPixel(48, 24), kRed);                    // centre of the right half
    EXPECT_EQ(image.getPixel(62, 2), kBlue);
}

TEST_F(RenderTest, CameraWithoutTargetDrawsIntoTheScreen) {
    camera->targetTexture = nullptr;
    addObject(makeCube(), unlit(Color::red));
    camera->render();
    // Read from the context's own screen, since the camera has no target. The screen has its own
    // height: its centre is sampled at row 32, where the target's is at row 24.
    const Image screen = context_->screen().read();
    EXPECT_EQ(screen.width(), 64);
    EXPECT_EQ(screen.getPixel(32, 32), kRed);
    EXPECT_EQ(screen.getPixel(0, 0), kBlue);
}

}  // namespace
}  // namespace morvane
