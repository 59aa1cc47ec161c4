// Mask by shape on a latitude-longitude sphere of 4 million vertices, on 8 worker threads. The
// lasso is a 400-point loop over the middle of the view, seen by a perspective camera.
//   Lasso/4      one pass of the per-vertex work (projection, inside test, mask write).
//   LassoFrames  the same work as the app runs it, on its own thread: the longest main-thread
//                frame while it runs (the main thread only polls, as a frame does), and the
//                main thread's copy of the object's arrays before it starts (the first into
//                new memory, the later ones into the kept buffers).
// Targets are in the labels.

#include <benchmark/benchmark.h>

#include "EightCores.h"
#include "LatLongSphere.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "sculpt/selection/ShapeEditJob.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace morvane {
namespace {

using bench::Clock;
using bench::msSince;

struct Scene {
    LatLongSphere sphere{4'000'000};
    std::vector<Color> colors = std::vector<Color>(sphere.vertices.size(), Color::white);
    Node& eye = Node::create("camera");
    Camera& camera = eye.addComponent<Camera>();
    Node& object = Node::create("object");

    Scene() { eye.transform().setPositionAndRotation({0, 0, -3}, Quaternion::identity); }

    /// Points the job at the lasso and the camera.
    void aim(ShapeEditJob& j) const {
        // The camera's screen is 1 x 1 without a window: a loop of radius 0.2 around its middle.
        std::vector<Lasso_job::Loc> loop;
        for (int k = 0; k < 400; ++k) {
            const double a = 2.0 * std::numbers::pi * k / 400.0;
            loop.push_back({0.5 + 0.2 * std::cos(a), 0.5 + 0.2 * std::sin(a)});
        }
        j.shape = ScreenShape::lasso(std::move(loop));
        j.projection = ScreenProjection::of(camera, object.transform());
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_Lasso(benchmark::State& state) {
    Scene& s = scene();
    JobPtr<ShapeEditJob> job = makeJob<ShapeEditJob>();
    s.aim(*job);
    job->verts = s.sphere.vertices;
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        job->cols = s.colors;
        state.ResumeTiming();
        const Clock::time_point t0 = Clock::now();
        job->run();
        total += msSince(t0);
    }
    const double ms = total / double(std::max<std::int64_t>(1, state.iterations()));
    const std::size_t masked =
        std::size_t(std::count_if(job->cols.begin(), job->cols.end(), [](const Color& c) { return c.a == 0.0f; }));
    state.counters["mask_ms"] = ms;
    state.counters["masked_pct"] = 100.0 * double(masked) / double(job->cols.size());
    state.SetLabel("target: mask_ms < 40 at 4M on 8 cores: " + std::string(ms < 40.0 ? "met" : "NOT met"));
}
BENCHMARK(BM_Lasso)->Name("Lasso/4")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_LassoFrames(benchmark::State& state) {
    Scene& s = scene();
    double longest = 0.0, firstCopy = 0.0, copy = 0.0;
    // As in the app, one job is kept for every edit; its first load takes the memory.
    JobPtr<ShapeEditJob> job = makeJob<ShapeEditJob>();
    s.aim(*job);
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        job->load(s.sphere.vertices, {}, s.colors);
        if (firstCopy == 0.0) firstCopy = msSince(t0);
        else copy = std::max(copy, msSince(t0));
        job->Start();
        // Frames at 60 per second until the job has ended; each frame polls it.
        FrameLoop::runFrame();
        while (true) {
            t0 = Clock::now();
            FrameLoop::runFrame();
            const bool running = job->running();
            longest = std::max(longest, msSince(t0));
            if (!running) break;
            std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["first_load_ms"] = firstCopy;
    state.counters["load_ms"] = copy;
    state.SetLabel("target: longest_frame_ms < 16 while it runs: " + std::string(longest < 16.0 ? "met" : "NOT met"));
}
BENCHMARK(BM_LassoFrames)->Name("LassoFrames/4")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace morvane
