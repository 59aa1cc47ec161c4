#pragma once
// Shared pieces of the core tests: a fresh scene on a fake clock with an object manager, grid
// meshes, and objects built the way object creation builds them.

#include "core/GlobalMeshData.h"
#include "core/MeshOpsServices.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/RedrawRequest.h"
#include "core/SculptingServices.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/TimeSource.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/gfx/Shader.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvane::objects_test {

/// A w x h grid of vertices in the XZ plane, two triangles per cell, with a first uv set.
inline std::shared_ptr<Mesh> gridMesh(int w, int h) {
    auto mesh = std::make_shared<Mesh>("grid");
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    for (int z = 0; z < h; ++z)
        for (int x = 0; x < w; ++x) {
            vertices.emplace_back(float(x), 0.0f, float(z));
            uv.emplace_back(float(x) / float(w - 1), float(z) / float(h - 1));
        }
    std::vector<std::uint32_t> triangles;
    for (int z = 0; z + 1 < h; ++z)
        for (int x = 0; x + 1 < w; ++x) {
            const auto v = std::uint32_t(z * w + x);
            const auto right = v + 1, up = v + std::uint32_t(w), diagonal = up + 1;
            triangles.insert(triangles.end(), {v, up, right, right, up, diagonal});
        }
    mesh->setVertices(vertices);
    mesh->setUv(uv);
    mesh->setTriangles(triangles);
    mesh->recalculateNormals();
    return mesh;
}

/// A shader that only parses (nothing here draws).
inline std::shared_ptr<Shader> testShader(const std::string& name) {
    auto shader = Shader::fromSource(name, "@pass Main\n@vertex\nvoid main() {}\n@fragment\nvoid main() {}\n");
    EXPECT_TRUE(shader);
    return shader;
}

/// A node named `name` with a renderer drawing `mesh` with a fresh material.
inline Node& meshNode(const std::string& name, std::shared_ptr<Mesh> mesh) {
    Node& node = Node::create(name);
    node.addComponent<MeshRenderer>(std::move(mesh), std::make_shared<Material>(nullptr, name));
    return node;
}

/// A record around a new node carrying `mesh`, with the default paint.
inline std::unique_ptr<ObjectsManager::Objects> makeRecord(
    const std::string& name, std::shared_ptr<Mesh> mesh,
    ObjectsManager::Object_type type = ObjectsManager::Object_type::topology) {
    Node& node = meshNode(name, mesh);
    std::string error;
    auto record = ObjectsManager::Objects::create(&node, mesh, node.getComponent<MeshRenderer>()->material(), false,
                                                  Vector3::one, Vector3::zero, Vector3::zero, std::nullopt,
                                                  std::nullopt, std::nullopt, type, &error);
    EXPECT_TRUE(record) << error;
    return record;
}

/// A scene on a fake clock with one object manager; redraw requests are counted.
class ObjectsFixture : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        FrameLoop::reset(clock_);
        Random::shared().seed(1234);
        RedrawRequest::setHandler([this] { ++redraws; });
        SculptingServices::instance() = {};
        MeshOpsServices::instance() = {};
        ObjectsManager::dontNotifyOthers = false;
        manager = &Node::create("ObjectsManager").addComponent<ObjectsManager>();
    }
    void TearDown() override {
        RedrawRequest::setHandler({});
        SculptingServices::instance() = {};
        MeshOpsServices::instance() = {};
        FrameLoop::reset();
    }

    void frame(double step = 0.1) {
        clock_->advance(step);
        FrameLoop::runFrame();
    }

    /// Creates an object the way object creation does and makes it current.
    ObjectsManager::Objects& create(const std::string& name, int w = 4, int h = 4, bool selected = true) {
        return manager->registerNewObject(makeRecord(name, gridMesh(w, h)), selected);
    }

    ObjectsManager::Objects* find(const std::string& name) const {
        for (const auto& record : manager->objects_list)
            if (record->name() == name) return record.get();
        return nullptr;
    }

    std::shared_ptr<FakeTimeSource> clock_ = std::make_shared<FakeTimeSource>();
    ObjectsManager* manager = nullptr;
    int redraws = 0;
};

}  // namespace morvane::objects_test
