/*
 * Puts the process-wide state used by saving and loading into a known condition, builds a small
 * scene on it and moves it forward one frame at a time. The callbacks in ProjectsServices are tied
 * to members of the fixture, so a test sets their input and reads their effects there. Fake time
 * passes only in `frame()`, which first delivers a waiting thumbnail and then runs the loop;
 * `frameUntil()` repeats that while real threads work. The callbacks hold `this`, so they are
 * cleared in TearDown, before the fixture is destroyed.
 */
#pragma once
// A scene on a fake clock for the saver and the loader: an object manager with its materials,
// an object creator with a light template, toasts, a storage folder of its own, a thumbnail
// service answering one frame later, and a scene info kept in the fixture.

#include "../core/FeedbackTestSupport.h"

#include "core/FeedbackComponents.h"
#include "core/GlobalMeshData.h"
#include "core/Objects.h"
#include "core/ObjectsCreator.h"
#include "core/ObjectsManager.h"
#include "core/RedrawRequest.h"
#include "core/SculptingServices.h"
#include "core/popMessage.h"
#include "core/popMessageInstance.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/TimeSource.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiScreen.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/gfx/Shader.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeTemplate.h"
#include "projects/LoadProject.h"
#include "projects/ProjectsComponents.h"
#include "projects/ProjectsServices.h"
#include "projects/SaveProject.h"
#include "ui/KitComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace morvane::test {

class ProjectSceneFixture : public ::testing::Test {
protected:
    // Static state comes first, since it outlives a single test, and the frame loop gets the fake
    // clock before any node is created.
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        FrameLoop::reset(clock_);
        // A fixed seed makes the random values repeat from run to run.
        Random::shared().seed(99);
        SculptingServices::instance() = {};
        ObjectsManager::dontNotifyOthers = false;
        SaveProject::isSaving = false;
        LoadProject::isLoading = false;
        // The process id keeps test processes running side by side out of each other's folder, and
        // the test name separates the tests within one process.
        storage = std::filesystem::temp_directory_path() /
                  ("morvane_projects_scene_" + std::to_string(::getpid()) + "_" + testName());
        // Clears what an earlier run that never reached TearDown may have left under the same
        // name; a folder that does not exist is no error here.
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);

        manager = &Node::create("ObjectsManager").addComponent<ObjectsManager>();
        // One shader with empty stages serves for all three slots.
        auto shader = Shader::fromSource("matcap", "@pass Main\n@vertex\nvoid main() {}\n@fragment\nvoid main() {}\n");
        manager->shader_matcap = manager->shader_standard = manager->shader_matcap_id_color = shader;
        manager->sculptMat = std::make_shared<Material>(shader, "sculpt");
        manager->material_wireframe = std::make_shared<Material>(shader, "wireframe");
        creator = &Node::create("ObjectsCreator").addComponent<ObjectsCreator>();
        creator->sculptMat = manager->sculptMat;
        // The renderer sits on the template's root and the Light on a child node, so code using
        // the template has to look below the root for the light.
        auto light = std::make_shared<NodeTemplate>("light");
        light->root().addComponent<MeshRenderer>();
        Node::create("light", &light->root()).addComponent<Light>();
        creator->template_light = light;

        Node& toasts = Node::create("toasts");
        toasts.addComponent<RectTransform>();
        toasts.addComponent<popMessage>(toastTemplate(), &toasts);

        ProjectsServices& services = ProjectsServices::instance();
        // Emptied before the assignments, so a callback not set below stays empty instead of
        // keeping one from an earlier test.
        services = {};
        // The folder is handed out with a closing slash, which the path's own string does not
        // have, so a file name can be appended directly.
        services.storageFolder = [this] { return storage.string() + "/"; };
        services.projectName = [this] { return projectName; };
        services.setProjectName = [this](const std::string& name) { projectName = name; };
        services.setSaved = [this](bool saved) { this->saved = saved; };
        services.getLastProject = [this] { return lastProject; };
        services.setLatestProject = [this](const std::string& path) { lastProject = path; };
        services.newScene = [this] { ++newScenes; };
        // Nothing is drawn. The number of nodes is noted and the answer is stored for the next
        // `frame()`: a null first argument and a plain square image of the requested size. A
        // second request before that frame replaces the first.
        services.renderThumbnail = [this](std::vector<Node*> nodes, int size, ProjectsServices::ThumbnailReady ready) {
            thumbnailNodes = nodes.size();
            pendingThumbnail = [ready, size] { ready(nullptr, Image(size, size, Color32(200, 100, 50, 255))); };
        };
        // Takes the new scene through the loop once before the test body starts.
        frame();
    }
    void TearDown() override {
        ProjectsServices::instance() = {};
        popMessage::unregister();
        FrameLoop::reset();
        std::filesystem::remove_all(storage);
    }

    static std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    /// One frame; a requested thumbnail arrives in the frame after the request.
    void frame() {
        // The member is emptied before the answer runs, so a request made from within the answer
        // is kept for the next frame. Clearing it afterwards would drop that request.
        if (auto answer = std::exchange(pendingThumbnail, {})) answer();
        clock_->advance(1.0 / 60.0);
        FrameLoop::runFrame();
    }
    /// Frames until `done` holds (at most `limit`); jobs run on their threads meanwhile.
    bool frameUntil(const std::function<bool()>& done, int limit = 2000) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last. The first four frames run without a pause; later ones sleep a
        // real millisecond each, as the fake clock gives worker threads no time. The default limit
        // thus waits about two seconds.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
            if (i > 3) ::usleep(1000);
        }
        return done();
    }

    /// A grid object with paint, made the way the loader makes objects.
    ObjectsManager::Objects& addMesh(const std::string& name, int side = 4, bool selected = false) {
        // `side` counts vertices, not cells: 4 gives 16 vertices and 18 triangles. It must be at
        // least 2, because the paint below writes to vertices 1 and 2.
        auto mesh = std::make_shared<Mesh>(name);
        std::vector<Vector3> vertices;
        std::vector<std::uint32_t> triangles;
        for (int z = 0; z < side; ++z)
            for (int x = 0; x < side; ++x) vertices.emplace_back(float(x), 0.5f * float(x * z), float(z));
        for (int z = 0; z + 1 < side; ++z)
            for (int x = 0; x + 1 < side; ++x) {
                // The corner of one cell, which is split into two triangles. With side 4, the cell
                // at x 1, z 1 has v = 5 and gives 5, 9, 6 and 6, 9, 10. The last row and column
                // start no cell.
                const auto v = std::uint32_t(z * side + x);
                triangles.insert(triangles.end(), {v, v + std::uint32_t(side), v + 1, v + 1, v + std::uint32_t(side),
                                                   v + std::uint32_t(side) + 1});
            }
        mesh->setVertices(vertices);
        mesh->setTriangles(triangles);
        std::vector<Color> colors(vertices.size(), Color(1, 1, 1, 1));
        // One vertex differs in colour and another in metalness, so values that are lost or
        // shifted along the array show up in a comparison.
        colors[1] = Color(1, 0, 0, 0.25f);
        std::vector<float> gloss(vertices.size(), 0.5f), metal(vertices.size(), 0.0f);
        metal[2] = 0.75f;
        Node& node = Node::create(name);
        // Each object gets its own copy of the sculpt material, so a change to one does not reach
        // the others or the manager's original.
        node.addComponent<MeshRenderer>(mesh, std::make_shared<Material>(*manager->sculptMat));
        node.transform().setPosition({1.0f, 2.0f, 3.0f});
        ObjectsManager::Objects* record = manager->CreateNewObject(-1, &node, false, nullptr,
                                                                   ObjectsManager::Object_type::topology, colors, true,
                                                                   name, false, gloss, metal);
        EXPECT_TRUE(record);
        record->selected = selected;
        return *record;
    }

    std::vector<std::string> toasts() const { return test::openToastTexts(); }
    // Matches part of a text, so a test can name the telling words only.
    bool toasted(const std::string& part) const {
        for (const std::string& text : toasts())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    // Names in the order of the manager's list, so a test can check the order along with the
    // contents.
    std::vector<std::string> objectNames() const {
        std::vector<std::string> names;
        for (const auto& record : manager->objects_list) names.push_back(record->name());
        return names;
    }
    // Only names the path; SetUp creates the storage folder but not this one.
    std::filesystem::path projects() const { return storage / "Projects"; }

    /// Builds one of the projects' panels from assets/panels with the kit, the feedback
    /// layer and the projects' components and methods, in a 720 x 1280 screen.
    void loadProjectsPanel(const char* file) {
        // The screen size and both registries are ready before the panel is loaded.
        UiScreen::setSize(720.0f, 1280.0f);
        registerFeedbackComponents(components);
        registerKitComponents(components);
        registerProjectsComponents(components);
        registerFeedbackMethods(methods);
        registerProjectsMethods(methods);
        PanelLoader loader(components, methods, MORVANE_SOURCE_DIR "/assets/panels");
        const PanelLoadResult result = loader.load(file, nullptr);
        // ASSERT returns from this helper only, so after a failed load the calling test still
        // continues.
        ASSERT_TRUE(result.ok()) << result.message();
        frame();
    }
    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;

    // Shared with the frame loop, so time added in `frame()` is the time the loop sees.
    std::shared_ptr<FakeTimeSource> clock_ = std::make_shared<FakeTimeSource>();
    std::filesystem::path storage;
    ObjectsManager* manager = nullptr;
    ObjectsCreator* creator = nullptr;
    std::string projectName;
    bool saved = false;
    std::string lastProject;
    int newScenes = 0;
    std::size_t thumbnailNodes = 0;
    // Empty when no thumbnail has been asked for or the last one was delivered.
    std::function<void()> pendingThumbnail;
};

}  // namespace morvane::test
