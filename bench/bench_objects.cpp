// Opening a project of many small objects with the object list panel built from its panel
// description, as the app has it: the time from asking for the load until the scene and the
// list have settled, the longest main-thread frame on the way, and the longest of the frames
// that follow. Targets at 1,000 objects: settled within 2 s, later frames under 16 ms.

#include "core/FeedbackComponents.h"
#include "core/ObjectsManager.h"
#include "platform/base/Log.h"
#include "platform/base/Stopwatch.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiScreen.h"
#include "platform/gfx/EglContext.h"
#include "platform/gfx/Material.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "projects/LoadProject.h"
#include "projects/ProjectOutput.h"
#include "projects/ProjectWriter.h"
#include "ui/GlobalColors.h"
#include "ui/KitComponents.h"
#include "ui/ObjectList.h"
#include "ui/ObjectListPanel.h"
#include "ui/Ue_components.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;

// The targets are only printed as counters beside the measured values; missing one does not fail
// the run.
constexpr double kTargetSeconds = 2.0;
constexpr double kTargetFrameMs = 16.0;
constexpr int kTargetObjects = 1000;
constexpr int kFramesAfter = 120;

// A project of `count` tetrahedra in a grid.
fs::path writeProject(const fs::path& folder, int count) {
    ProjectRecord project;
    project.info.name = "many";
    for (int i = 0; i < count; ++i) {
        ProjectObject& entry = project.objects.emplace_back();
        entry.name = "object " + std::to_string(i);
        entry.active = true;
        // Decimal digits of i become the cell: object 123 lands at (3, 2, 1), and 1,000 objects
        // fill a 10 x 10 x 10 block. With edges of 0.3 along the axes, neighbours do not touch.
        entry.position = Vector3(float(i % 10), float(i / 10 % 10), float(i / 100));
        entry.scale = Vector3::one;
        entry.rotation = Quaternion::identity;
        entry.vertices = {{0, 0, 0}, {0.3f, 0, 0}, {0, 0.3f, 0}, {0, 0, 0.3f}};
        entry.triangles = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    }
    const fs::path path = folder / "many.morvane_pro";
    std::string error;
    auto out = ProjectFileOutput::create(path, &error);
    // The steps stop at the first failure, and close() counts as one of them: a file that was
    // written but not closed properly must not be measured.
    if (!out || !ProjectWriter::write(project, false, *out, &error, {}) || !out->close(&error))
        throw std::runtime_error(error);
    return path;
}

// Created on first use and kept until the program exits, so it outlives each Scene.
EglContext& context() {
    static std::unique_ptr<EglContext> instance = std::make_unique<EglContext>();
    return *instance;
}

// The app's object list and project loader without a window, built anew for each iteration. The
// constructor fills the registries before the panel loader uses them, then runs frames until
// startup work is done, so a caller starts from a settled state.
struct Scene {
    Scene() {
        Log::setEchoLevel(LogLevel::Error);
        FrameLoop::reset();
        UiScreen::setSize(1280.0f, 800.0f);
        registerKitComponents(components);
        registerFeedbackComponents(components);
        registerObjectListMethods(methods);
        Node& kit = Node::create("Kit");
        kit.addComponent<Ue_components>();
        kit.addComponent<GlobalColors>();
        manager = &Node::create("ObjectsManager").addComponent<ObjectsManager>();
        manager->sculptMat = std::make_shared<Material>(nullptr, "sculpt");
        PanelLoader loader(components, methods, MORVANE_SOURCE_DIR "/assets/panels");
        list = openObjectList(loader, *manager);
        if (!list) throw std::runtime_error("the object list panel could not be built");
        loaderComponent = &Node::create("Projects").addComponent<LoadProject>();
        // Set before settle() runs the first frames, so the component already has it when they
        // start.
        loaderComponent->load_last_project = false;
        // The process id keeps two runs at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("morvane_bench_objects_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        settle();
    }
    ~Scene() {
        // The frame loop is reset before the folder goes, while the project file is still on disk.
        FrameLoop::reset();
        fs::remove_all(folder);
    }

    // One frame of the app's main thread without drawing: the components, then the canvases.
    double frame() {
        const Stopwatch watch;
        FrameLoop::runFrame();
        CanvasSystem::update();
        return watch.elapsedMilliseconds();
    }
    // Frames until no task waits; the longest one.
    double settle() {
        double worst = 0.0;
        // Runs at least one frame, even with no task waiting, and goes on while frames leave tasks
        // behind. Frames of 3, 40 and 5 ms return 40, not their sum.
        do worst = std::max(worst, frame());
        while (FrameLoop::taskCount() > 0);
        return worst;
    }

    // Starts with the canvas components; the constructor adds the kit and feedback ones to it.
    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    // These three pointers are set in the constructor and borrowed: Scene does not delete them.
    ObjectsManager* manager = nullptr;
    ObjectList* list = nullptr;
    LoadProject* loaderComponent = nullptr;
    fs::path folder;
};

void BM_OpenManyObjects(benchmark::State& state) {
    context();
    const int count = int(state.range(0));
    double seconds = 0.0, worstLoadMs = 0.0, worstAfterMs = 0.0, medianAfterMs = 0.0;
    for (auto _ : state) {
        // Building the scene and writing the project come before the stopwatch starts, so neither
        // counts towards the settled time.
        Scene scene;
        const fs::path path = writeProject(scene.folder, count);
        const Stopwatch watch;
        // Asks for the load; the frames run by settle() then carry it to its end, so the stopwatch
        // covers the request and all those frames.
        if (!scene.loaderComponent->load_project(path.string(), false, false)) throw std::runtime_error("refused");
        worstLoadMs = scene.settle();
        seconds = watch.elapsedSeconds();
        // Without this check a load that failed early or lost objects would show up as a very good
        // time.
        if (scene.loaderComponent->lastOutcome != LoadProject::Outcome::Loaded || int(scene.manager->objects_list.size()) != count)
            throw std::runtime_error("the project did not open whole");
        worstAfterMs = 0.0;
        std::vector<double> after;
        for (int i = 0; i < kFramesAfter; ++i) after.push_back(scene.frame());
        std::sort(after.begin(), after.end());
        worstAfterMs = after.back();
        // With 120 sorted frames this is entry 60, the upper of the two middle values. Beside the
        // worst frame it shows whether a slow one is an exception or the rule.
        medianAfterMs = after[after.size() / 2];
        // Hands over the load time alone; the frames run afterwards appear only in their own
        // counters.
        state.SetIterationTime(seconds);
    }
    state.counters["objects"] = count;
    state.counters["settled_s"] = seconds;
    state.counters["worst_load_frame_ms"] = worstLoadMs;
    state.counters["worst_frame_after_ms"] = worstAfterMs;
    state.counters["median_frame_after_ms"] = medianAfterMs;
    // The targets hold for 1,000 objects, so the smaller runs print no target counters.
    if (count == kTargetObjects) {
        state.counters["target_settled_s"] = kTargetSeconds;
        state.counters["target_frame_after_ms"] = kTargetFrameMs;
    }
}
// The smaller counts show how the time grows with the number of objects. With one iteration, the
// counters, which keep the last iteration's values, describe the same load as the reported time.
BENCHMARK(BM_OpenManyObjects)->Arg(100)->Arg(200)->Arg(400)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace morvane
