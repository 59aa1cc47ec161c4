#pragma once
// The mesh commands' test scene: a canvas with toasts and the English texts (from the feedback
// tests), an object manager with a sculpt material, and the mesh-menu controller with its
// large-result question answered by the test. Objects are built by the primitive builders and
// registered the way object creation registers them.

#include "../core/FeedbackTestSupport.h"

#include "core/GlobalMeshData.h"
#include "core/MeshOpsServices.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/RedrawRequest.h"
#include "core/SculptingServices.h"
#include "core/popMessage.h"
#include "core/popMessageInstance.h"
#include "generators/PrimsIcoSphere.h"
#include "generators/PrimsPlane.h"
#include "meshops/MeshManager.h"
#include "sculpt/subdivJob.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace morvane::meshops_test {

class MeshOpsFixture : public test::FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        SculptingServices::instance() = {};
        MeshOpsServices::instance() = {};
        SculptingServices::instance().setCurrentObject = [this] { ++brushReloads; };
        RedrawRequest::setHandler([this] { ++redraws; });
        ObjectsManager::dontNotifyOthers = false;
        test::toastHolder(*canvas);
        objects = &Node::create("ObjectsManager").addComponent<ObjectsManager>();
        objects->sculptMat = std::make_shared<Material>(nullptr, "sculpt");
        meshes = &Node::create("MeshManager").addComponent<MeshManager>();
        meshes->confirm = [this](const std::string& text, std::function<void()> onYes) {
            questions.push_back(text);
            if (answerYes) onYes();
        };
        frame();
    }
    void TearDown() override {
        RedrawRequest::setHandler({});
        SculptingServices::instance() = {};
        MeshOpsServices::instance() = {};
        FeedbackTest::TearDown();
    }

    /// An object made by `node` (a builder's new root), current.
    ObjectsManager::Objects& add(Node& node) {
        ObjectsManager::Objects* record = objects->CreateNewObject(-1, &node);
        EXPECT_TRUE(record);
        return *record;
    }
    ObjectsManager::Objects& sphere(int level = 3, float radius = 1.0f) {
        return add(Prims::IcoSphere::Create(Vector3::zero, level, radius, *objects->sculptMat, Color::white));
    }
    /// The unit sphere of `level` split once by four, as the subdivide command does (flat
    /// midpoints), white, gloss and metalness at their defaults.
    ObjectsManager::Objects& subdividedSphere(int level) {
        ObjectsManager::Objects& record = sphere(level);
        auto job = makeJob<subdivJob>();
        job->verts.assign(record.mesh->vertices().begin(), record.mesh->vertices().end());
        job->norms.assign(record.mesh->normals().begin(), record.mesh->normals().end());
        job->tris.assign(record.mesh->indices().begin(), record.mesh->indices().end());
        job->Start();
        job->Join();
        record.mesh->setVertices(job->verts_res);
        record.mesh->setTriangles(job->tris_res);
        record.mesh->setColors(std::vector<Color>(job->verts_res.size(), Color::white));
        record.mesh->recalculateNormals();
        record.mesh->recalculateBounds();
        record.reset_gloss_metal();
        record.update_vertices_neighbors();
        record.newMeshData(0, false, "", false);
        return record;
    }
    /// An open n x n grid over 8 x 8 units.
    ObjectsManager::Objects& plane(int n = 10) {
        return add(Prims::Plane::Create(Vector3::zero, 8.0f, 8.0f, n, n, *objects->sculptMat, Color::white));
    }

    /// Frames until no mesh job runs (the jobs run on their own threads in real time).
    void finishJobs() {
        for (int i = 0; i < 20000 && meshes->busy(); ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(meshes->busy()) << "a mesh job did not end";
        frame();
    }

    std::vector<std::string> toasts() const { return test::openToastTexts(); }
    bool toasted(const std::string& part) const {
        for (const std::string& text : toasts())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    std::string allToasts() const {
        std::string out;
        for (const std::string& text : toasts()) out += "[" + text + "] ";
        return out;
    }
    /// Global undo steps recorded so far.
    int undoSteps() const { return int(objects->globalMeshData.size()); }
    ObjectsManager::Objects& current() const { return *objects->currentObject; }
    std::vector<Color> colors() const {
        const auto c = current().mesh->colors();
        return {c.begin(), c.end()};
    }
    void setColors(std::vector<Color> c) { current().mesh->setColors(c); }

    ObjectsManager* objects = nullptr;
    MeshManager* meshes = nullptr;
    std::vector<std::string> questions;
    bool answerYes = true;
    int brushReloads = 0;
    int redraws = 0;
};

}  // namespace morvane::meshops_test
