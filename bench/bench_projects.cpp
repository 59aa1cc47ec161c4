// Project files of 1,000,000 and 4,000,000 vertices, plain and compressed: the time to save
// (the main thread's record, then the save job) and to load (the load job, which reads the
// file and prepares the meshes, then the main thread's frames: clearing the previous scene,
// the rebuild, and the frames that fill the new mesh's GPU buffers, through EGL), and the file
// size. Targets at 1,000,000 vertices: save under 1 s, compressed load under 1 s, and the main
// thread blocked under 16 ms in any one frame.

#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "platform/base/Log.h"
#include "platform/base/Stopwatch.h"
#include "platform/gfx/EglContext.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "projects/LoadProject_job.h"
#include "projects/ProjectObjectBuilder.h"
#include "projects/ProjectSnapshot.h"
#include "projects/SaveProject_job.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Times saving and loading a project that holds one generated grid object, and judges the worst
// run against the targets below. Each benchmark builds its own Scene, whose save() takes the
// snapshot on the calling thread and then runs the job to its end. The load benchmark calls save()
// once for its file, then in each iteration reads it, rebuilds the object, fills its GPU buffers
// and destroys it again. The iteration time is the code's own sum of stopwatch readings, while the
// counters and the label carry worst values.
constexpr double kTargetSeconds = 1.0;
constexpr double kTargetMainMs = 16.0;
constexpr std::size_t kTargetVertices = 1000 * 1000;

// Sculpted-looking data: every coordinate uses its whole mantissa, a patch is masked.
std::shared_ptr<Mesh> sculptedGrid(int side, std::vector<Color>& colors) {
    auto mesh = std::make_shared<Mesh>("sculpt");
    std::vector<Vector3> vertices;
    vertices.reserve(std::size_t(side) * side);
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            const float fx = float(x) / float(side), fz = float(z) / float(side);
            vertices.emplace_back(fx * 10.0f - 5.0f, std::sin(fx * 31.0f) * std::cos(fz * 17.0f) * 0.7f,
                                  fz * 10.0f - 5.0f + 0.001f * std::sin(float(x * z)));
        }
    std::vector<std::uint32_t> triangles;
    // Each grid cell gives two triangles, so six indices: side 1000 has 999 x 999 cells and
    // 5,988,006 indices.
    triangles.reserve(std::size_t(side - 1) * (side - 1) * 6);
    for (int z = 0; z + 1 < side; ++z)
        for (int x = 0; x + 1 < side; ++x) {
            // Vertices lie row by row, so (x, z) has index z * side + x. With side 1000, the cell
            // at x = 2, z = 1 has v = 1002 and gives the triangles (1002, 2002, 1003) and (1003,
            // 2002, 2003).
            const auto v = std::uint32_t(z * side + x), s = std::uint32_t(side);
            triangles.insert(triangles.end(), {v, v + s, v + 1, v + 1, v + s, v + s + 1});
        }
    colors.assign(vertices.size(), Color(1, 1, 1, 1));
    // The patch is the first tenth of the array, so whole rows from z = 0: 100 rows of 1000 at
    // side 1000.
    for (std::size_t i = 0; i < colors.size() / 10; ++i) colors[i] = Color(0.9f, 0.4f, 0.3f, 0.35f);
    mesh->setVertices(vertices);
    mesh->setTriangles(triangles);
    mesh->setColors(colors);
    return mesh;
}

// Built on the first call and kept until the process ends. Only the load benchmark calls it, so
// saving alone creates no EGL context.
EglContext& context() {
    static std::unique_ptr<EglContext> instance = std::make_unique<EglContext>();
    return *instance;
}

// The frames a draw takes to fill the mesh's new GPU buffers: the longest one and how many.
struct Fill {
    double worstMs = 0.0;
    // Kept apart from the worst because the load benchmark adds the rebuild time to this one.
    double firstMs = 0.0;
    int frames = 0;
};

// Uploads one portion per pass until the mesh reports that it is whole, and counts each pass as a
// frame. The body runs at least once, so firstMs is always set. A GL context has to exist by then.
Fill fillGpu(Mesh& mesh) {
    Fill fill;
    for (bool whole = false; !whole;) {
        Stopwatch frame;
        whole = mesh.uploadSome(Mesh::kFillBytesPerDraw);
        // Hands the queued commands to the driver without waiting for them, so a frame's time
        // covers submitting the upload, not finishing it.
        glFlush();
        const double ms = frame.elapsedMilliseconds();
        if (fill.frames++ == 0) fill.firstMs = ms;
        fill.worstMs = std::max(fill.worstMs, ms);
    }
    // Waits, outside the measured frames, for the GPU to finish, so that leftover upload work does
    // not run into the caller's next measurement.
    glFinish();
    return fill;
}

// One registered object and a temporary folder. The constructor and the destructor both reset the
// static FrameLoop, so scenes have to live one after another, not side by side.
struct Scene {
    explicit Scene(int side) {
        Log::setEchoLevel(LogLevel::Warning);
        FrameLoop::reset();
        manager = &Node::create("ObjectsManager").addComponent<ObjectsManager>();
        manager->sculptMat = std::make_shared<Material>(nullptr, "sculpt");
        std::vector<Color> colors;
        auto mesh = sculptedGrid(side, colors);
        Node& node = Node::create("sculpt");
        node.addComponent<MeshRenderer>(mesh, std::make_shared<Material>(nullptr));
        // The renderer has to be on the node already, since its material is read through the
        // component here.
        auto made = ObjectsManager::Objects::create(&node, mesh, node.getComponent<MeshRenderer>()->material(), false,
                                                    Vector3::one, Vector3::zero, Vector3::zero, colors, std::nullopt,
                                                    std::nullopt, ObjectsManager::Object_type::topology);
        record = &manager->registerNewObject(std::move(made), true);
        // The process id keeps benchmark processes that run at once in separate folders. Scenes of
        // one process reuse the same path, which each destructor removes.
        storage = fs::temp_directory_path() / ("morvane_bench_projects_" + std::to_string(::getpid()));
        fs::create_directories(storage);
    }
    ~Scene() {
        FrameLoop::reset();
        fs::remove_all(storage);
    }

    // Returns the saved file's path and gives the two times through the references: mainMs in
    // milliseconds, jobSeconds in seconds. Throws if the job does not end as Done.
    fs::path save(bool compress, double& mainMs, double& jobSeconds) {
        Stopwatch main;
        JobPtr<SaveProject_job> job = makeJob<SaveProject_job>();
        ProjectSnapshot::Taken taken = ProjectSnapshot::take(*manager, "bench", false);
        // The snapshot is moved into the job before Start, so handing it over does not add a copy
        // to the main thread's time.
        job->Project = std::move(taken.record);
        job->meshes = std::move(taken.meshes);
        job->thumbnail = Image(256, 256);
        job->compress = compress;
        job->name = "bench";
        job->storageFolder = storage;
        mainMs = main.elapsedMilliseconds();
        Stopwatch worker;
        job->Start();
        job->Join();
        jobSeconds = worker.elapsedSeconds();
        if (job->state() != ThreadedJob::State::Done) throw std::runtime_error(job->error());
        return job->savedPath;
    }

    // Both pointers are borrowed from references returned during construction; the Scene does not
    // delete them.
    ObjectsManager* manager = nullptr;
    ObjectsManager::Objects* record = nullptr;
    fs::path storage;
};

// "<what> <measured> (target <target>): met" for each target, or "for reference" when no
// target applies to this size and form.
void label(benchmark::State& state, bool targeted, const std::string& what, double seconds, double mainMs) {
    if (!targeted) {
        state.SetLabel("for reference: " + what);
        return;
    }
    const auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    // A result may read "compressed load 0.812 s (target < 1 s): met; main thread 17.3 ms (target
    // < 16 ms): MISSED". The verdict uses the unrounded value, so 15.96 ms prints as 16.0 and is
    // still met. Text too long for the buffer is cut off.
    char text[256];
    std::snprintf(text, sizeof text, "%s %.3f s (target < %.0f s): %s; main thread %.1f ms (target < %.0f ms): %s",
                  what.c_str(), seconds, kTargetSeconds, verdict(seconds < kTargetSeconds), mainMs, kTargetMainMs,
                  verdict(mainMs < kTargetMainMs));
    state.SetLabel(text);
}

bool millionVertices(const benchmark::State& state) {
    return std::size_t(state.range(0) * state.range(0)) == kTargetVertices;
}

void BM_SaveProject(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    const bool compress = state.range(1) != 0;
    double worstMain = 0, worstTotal = 0;
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        double mainMs = 0, jobSeconds = 0;
        const fs::path file = scene.save(compress, mainMs, jobSeconds);
        // Main thread and job run one after the other, so their times add up: 12 ms and 0.8 s give
        // 0.812 s.
        const double total = mainMs / 1000.0 + jobSeconds;
        state.SetIterationTime(total);
        worstMain = std::max(worstMain, mainMs);
        worstTotal = std::max(worstTotal, total);
        bytes = fs::file_size(file);
    }
    state.counters["vertices"] = double(scene.record->mesh->vertexCount());
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["save_s_worst"] = worstTotal;
    state.counters["save_s_target"] = kTargetSeconds;
    state.counters["main_ms_worst"] = worstMain;
    state.counters["main_ms_target"] = kTargetMainMs;
    label(state, millionVertices(state), std::string(compress ? "compressed" : "plain") + " save", worstTotal,
          worstMain);
}

void BM_LoadProject(benchmark::State& state) {
    // Comes before the scene and the loop because fillGpu issues GL calls.
    context();
    Scene scene(int(state.range(0)));
    const bool compress = state.range(1) != 0;
    double mainMs = 0, jobSeconds = 0;
    // Saved once, outside the loop; these two times are not reported.
    const fs::path file = scene.save(compress, mainMs, jobSeconds);
    double worstMain = 0, worstTotal = 0, worstJob = 0, worstBuild = 0, worstClear = 0, worstFill = 0;
    int fillFrames = 0;
    for (auto _ : state) {
        Stopwatch worker;
        JobPtr<LoadProject_job> job = makeJob<LoadProject_job>();
        job->project_path = file;
        job->Start();
        job->Join();
        const double readSeconds = worker.elapsedSeconds();
        // The job's results are read only after Join. The scene holds one object, so its data is
        // at index 0.
        if (job->failed || !job->prepared.at(0)) throw std::runtime_error(job->error);
        Stopwatch main;
        ObjectsManager::Objects* built =
            ProjectObjectBuilder::build(*scene.manager, job->Project.objects.at(0), std::move(*job->prepared.at(0)),
                                        scene.manager->sculptMat);
        const double buildMs = main.elapsedMilliseconds();
        if (!built) throw std::runtime_error("the object was not rebuilt");
        job.reset();  // as the app does: the file's arrays are not held twice
        // The rebuild and the first fill share a frame.
        const Fill fill = fillGpu(*built->mesh);
        // The rebuilt object is cleared at the end of its own iteration, so the next one starts
        // again with just the original object. The pointer in built must not be used after this
        // step.
        Stopwatch clear;
        scene.manager->destroy_object(built);
        FrameLoop::runFrame();  // frees the destroyed node
        const double clearMs = clear.elapsedMilliseconds();
        // The longest single frame: with a rebuild of 9 ms, a first fill of 4, a worst fill of 5
        // and a clear of 6, it is max(13, 5, 6) = 13 ms.
        const double frameMs = std::max({buildMs + fill.firstMs, fill.worstMs, clearMs});
        // The fill frames are not part of this sum; they show in the main thread and GPU fill
        // counters.
        const double total = readSeconds + (buildMs + clearMs) / 1000.0;
        state.SetIterationTime(total);
        worstMain = std::max(worstMain, frameMs);
        worstBuild = std::max(worstBuild, buildMs);
        worstClear = std::max(worstClear, clearMs);
        worstFill = std::max(worstFill, fill.worstMs);
        fillFrames = fill.frames;
        worstJob = std::max(worstJob, readSeconds);
        worstTotal = std::max(worstTotal, total);
    }
    state.counters["vertices"] = double(scene.record->mesh->vertexCount());
    // Read while the scene is alive, since its destructor deletes the folder with the file.
    state.counters["file_MB"] = double(fs::file_size(file)) / 1e6;
    state.counters["load_s_worst"] = worstTotal;
    state.counters["load_s_target"] = kTargetSeconds;
    state.counters["read_job_s_worst"] = worstJob;
    state.counters["rebuild_ms_worst"] = worstBuild;
    state.counters["clear_ms_worst"] = worstClear;
    state.counters["gpu_fill_frame_ms_worst"] = worstFill;
    state.counters["gpu_fill_frames"] = fillFrames;
    state.counters["main_ms_worst"] = worstMain;
    state.counters["main_ms_target"] = kTargetMainMs;
    // Only the compressed load has a target; a plain load is labelled for reference even at
    // 1,000,000 vertices.
    label(state, millionVertices(state) && compress, std::string(compress ? "compressed" : "plain") + " load",
          worstTotal, worstMain);
}

// Sides of 1000 and 2000: 1,000,000 and 4,000,000 vertices; 0 plain, 1 compressed.
BENCHMARK(BM_SaveProject)->ArgsProduct({{1000, 2000}, {0, 1}})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
// UseManualTime makes the library report the values given to SetIterationTime, which are in
// seconds, here shown in milliseconds. The worst values are taken over three iterations.
BENCHMARK(BM_LoadProject)->ArgsProduct({{1000, 2000}, {0, 1}})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace morvane
