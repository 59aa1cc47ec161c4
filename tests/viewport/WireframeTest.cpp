// The wireframe overlay: lines on the mesh edges drawn from the object's own vertices, hidden
// behind nearer surfaces, following the global switch, rebuilt only for new triangles.

#include "ViewportFixture.h"

#include "core/ObjectsManager.h"
#include "viewport/wireframe/WireframeController.h"

namespace morvane {
namespace {

class WireframeTest : public ViewportFixture {
protected:
    static constexpr float kSide = 10.0f;

    void SetUp() override {
        ViewportFixture::SetUp();
        ObjectsManager::wireframe_on = true;
    }
    void TearDown() override {
        ObjectsManager::wireframe_on = false;
        ViewportFixture::TearDown();
    }

    // A red quad facing the camera with its wireframe child, as object creation builds it.
    void addWireframedQuad() {
        object = &addObject(makeQuad(kSide), Color::red);
        Node& child = Node::create("wireframe", &object->node());
        child.setLayer(Cam::kCurrentObjectLayer);
        auto material = std::make_shared<Material>(shader("wireframe"));
        material->setColor("wireframe_color", Color::green);
        lines = &child.addComponent<MeshRenderer>(std::make_shared<Mesh>("wireframe"), material);
        controller = &child.addComponent<WireframeController>();
    }

    void renderFrame() {
        Render::render();
        frame();
    }

    // Counts the pixels of `colour` within 2 pixels of where `world` lands on screen.
    int near(const Image& image, Vector3 world, Color32 colour) const {
        const Vector3 at = camera->worldToScreenPoint(world);
        int count = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (image.getPixel(int(at.x) + dx, int(at.y) + dy) == colour) ++count;
        return count;
    }

    MeshRenderer* object = nullptr;
    MeshRenderer* lines = nullptr;
    WireframeController* controller = nullptr;
};

TEST_F(WireframeTest, LinesLieOnTheEdgesAndNearerSurfacesHideThem) {
    buildRig();
    addWireframedQuad();
    // A white quad one unit nearer the camera over the right half.
    addObject(makeQuad(kSide), Color::white, Vector3(kSide * 0.5f, 0.0f, -1.0f));
    renderFrame();
    const Image image = lastRender();
    const float q = kSide * 0.25f;
    EXPECT_GT(near(image, Vector3(-q, -q, 0), kGreen), 0) << "the diagonal edge, left half";
    EXPECT_GT(near(image, Vector3(-kSide * 0.5f, q, 0), kGreen), 0) << "the left outer edge";
    EXPECT_EQ(near(image, Vector3(-q, q, 0), kGreen), 0) << "inside a triangle: no line";
    EXPECT_EQ(near(image, Vector3(-q, q, 0), kRed), 25);
    EXPECT_EQ(near(image, Vector3(q, q, 0), kGreen), 0) << "the diagonal behind the white quad";
    EXPECT_EQ(near(image, Vector3(q, q, 0), Color32(255, 255, 255, 255)), 25);
}

TEST_F(WireframeTest, LinesFollowMovedVerticesWithoutARebuildAndNewTrianglesRebuild) {
    buildRig();
    addWireframedQuad();
    renderFrame();
    const std::shared_ptr<Mesh>& line = lines->mesh();
    EXPECT_EQ(line->indices().size(), 12u) << "three segments per triangle";
    EXPECT_EQ(line->vertexCount(), 0u) << "no copy of the object's vertices";
    const std::uint64_t built = line->indicesVersion();

    // Shift the object's vertices as a brush stroke would.
    const std::shared_ptr<Mesh>& mesh = object->mesh();
    std::vector<Vector3> moved(mesh->vertices().begin(), mesh->vertices().end());
    for (Vector3& p : moved) p.x += 3.0f;
    mesh->setVertices(moved);
    renderFrame();
    EXPECT_EQ(line->indicesVersion(), built) << "moved vertices need no new index list";
    const float q = kSide * 0.25f;
    EXPECT_GT(near(lastRender(), Vector3(-q + 3.0f, -q, 0), kGreen), 0) << "the diagonal moved with the mesh";

    const std::uint32_t one[] = {0, 1, 2};
    mesh->setTriangles(one);
    frame();
    EXPECT_EQ(line->indices().size(), 6u);

    // Another mesh on the object (a remesh result): the lines go with it.
    auto other = makeQuad(kSide);
    object->setMesh(other);
    frame();
    EXPECT_EQ(line->vertexSource(), other);
    EXPECT_EQ(line->indices().size(), 12u);
}

TEST_F(WireframeTest, TheGlobalSwitchShowsAndHidesTheLines) {
    buildRig();
    addWireframedQuad();
    renderFrame();
    const float q = kSide * 0.25f;
    ASSERT_GT(near(lastRender(), Vector3(-q, -q, 0), kGreen), 0);

    ObjectsManager::wireframe_on = false;
    renderFrame();
    EXPECT_FALSE(controller->active);
    EXPECT_FALSE(lines->isActiveAndEnabled());
    EXPECT_TRUE(lines->mesh()->indices().empty()) << "the index list is let go while off";
    EXPECT_EQ(near(lastRender(), Vector3(-q, -q, 0), kGreen), 0);

    ObjectsManager::wireframe_on = true;
    renderFrame();
    EXPECT_TRUE(lines->isActiveAndEnabled());
    EXPECT_GT(near(lastRender(), Vector3(-q, -q, 0), kGreen), 0);
}

TEST_F(WireframeTest, AnIdleSceneWithTheOverlayOnIsNotRendered) {
    buildRig();
    addWireframedQuad();
    renderFrame();
    frame();
    const int renders = render->renderCount();
    const std::uint64_t built = lines->mesh()->indicesVersion();
    for (int i = 0; i < 600; ++i) frame();  // 10 s at 60 frames per second
    EXPECT_EQ(render->renderCount(), renders);
    EXPECT_EQ(lines->mesh()->indicesVersion(), built);
}

}  // namespace
}  // namespace morvane
