#pragma once
// Pixel tests of gfx: the shared EGL context (a test fails without it), the shaders of assets/,
// a unit cube, and a camera set-up that renders into a small target read back as an Image.

#include "GlTest.h"
#include "TestMaterials.h"

#include "platform/base/Log.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/DrawQueue.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/gfx/ShaderGlobals.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace morvane {

// A cube of side `size` round the origin, faces wound clockwise seen from outside.
inline std::shared_ptr<Mesh> makeCube(float size = 1.0f) {
    const float h = size * 0.5f;
    auto mesh = std::make_shared<Mesh>("cube");
    std::vector<Vector3> positions;
    std::vector<std::uint32_t> triangles;
    // Each face: its outward normal n, two tangents u and v, and the corner order for which
    // (b - a) x (c - a) points along n.
    const Vector3 normals[] = {Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward, Vector3::back};
    for (const Vector3& n : normals) {
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3::right : Vector3::up;
        const Vector3 v = Vector3::Cross(n, u);
        const auto base = std::uint32_t(positions.size());
        for (const auto& [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
            positions.push_back((n + u * a + v * b) * h);
        const Vector3 cross = Vector3::Cross(positions[base + 1] - positions[base], positions[base + 2] - positions[base]);
        if (Vector3::Dot(cross, n) > 0)
            triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        else
            triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->setVertices(positions);
    mesh->setTriangles(triangles);
    mesh->recalculateNormals();
    return mesh;
}

class GlFixture : public test::GlTest<testing::Test, test::WithoutGl::Fail>, protected test::TestMaterials {
protected:
    static void SetUpTestSuite() {
        Log::setEchoLevel(LogLevel::Exception);
        GlTest::SetUpTestSuite();
    }

    void SetUp() override {
        GlTest::SetUp();
        if (!hasGl()) return;
        target = std::make_shared<RenderTarget>(64, 48, RenderTarget::Depth::Bits24);
        Node& node = Node::create("camera");
        node.transform().setPosition(Vector3(0.0f, 0.0f, -5.0f));
        camera = &node.addComponent<Camera>();
        camera->targetTexture = target;
        camera->backgroundColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    }

    void TearDown() override {
        if (!hasGl()) return;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        Scene::clear();
        DrawQueue::instance().clear();
        shaderGlobals().clearProperties();
    }

    // A node with a renderer, at `position` on `layer`.
    MeshRenderer& addObject(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                            Vector3 position = Vector3::zero, int layer = 0) {
        Node& node = Node::create("object");
        node.transform().setPosition(position);
        node.setLayer(layer);
        return node.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }

    Image renderImage() {
        camera->render();
        return target->read();
    }

    std::shared_ptr<RenderTarget> target;
    Camera* camera = nullptr;
};

}  // namespace morvane
