// Renderer CPU-side costs on a 4,000,000-vertex mesh: sending the whole mesh to the GPU, sending
// the 20,000 vertices a brush moved, and recomputing all normals. Runs headless through EGL.

#include "platform/base/Log.h"
#include "platform/gfx/EglContext.h"
#include "platform/gfx/Mesh.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace morvane {
namespace {

constexpr int kSide = 2000;  // 2000 x 2000 = 4,000,000 vertices, 7,992,002 triangles

EglContext& context() {
    // The log level is lowered before the context is created, so it already holds for whatever
    // creation logs.
    static std::unique_ptr<EglContext> instance = [] {
        Log::setEchoLevel(LogLevel::Error);
        return std::make_unique<EglContext>();
    }();
    return *instance;
}

// A gently waved grid, uploaded once.
Mesh& bigMesh() {
    static std::unique_ptr<Mesh> mesh = [] {
        // The context must exist before the GL calls below. Finishing its construction inside this
        // initializer also means that at exit the mesh is destroyed first, while the context is
        // still there.
        context();
        auto m = std::make_unique<Mesh>("bench grid");
        std::vector<Vector3> positions;
        positions.reserve(std::size_t(kSide) * kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                positions.emplace_back(float(x), float(y), std::sin(float(x) * 0.01f) * std::cos(float(y) * 0.01f));
        std::vector<std::uint32_t> triangles;
        triangles.reserve(std::size_t(kSide - 1) * (kSide - 1) * 6);
        for (int y = 0; y + 1 < kSide; ++y)
            for (int x = 0; x + 1 < kSide; ++x) {
                // Splits the cell along the diagonal from i + 1 to up, both halves wound alike:
                // cell 0 gives (0, 2000, 1) and (1, 2000, 2001).
                const auto i = std::uint32_t(y * kSide + x), up = i + std::uint32_t(kSide);
                triangles.insert(triangles.end(), {i, up, i + 1, i + 1, up, up + 1});
            }
        m->markDynamic();
        m->setVertices(positions);
        m->setTriangles(triangles);
        m->recalculateNormals();
        m->upload();
        // Waits for the first upload to complete, so that none of it runs into the first
        // benchmark's timing.
        glFinish();
        return m;
    }();
    return *mesh;
}

void BM_FullUpload(benchmark::State& state) {
    Mesh& mesh = bigMesh();
    // Copied before the loop, so the timed part is the write into the mesh, the upload and the
    // wait for the GPU. The same positions go back in each time, leaving the shape unchanged.
    const std::vector<Vector3> all(mesh.vertices().begin(), mesh.vertices().end());
    std::size_t bytes = 0;
    for (auto _ : state) {
        mesh.setVertices(0, all);
        bytes += mesh.upload();
        glFinish();
    }
    state.SetBytesProcessed(std::int64_t(bytes));
    state.SetLabel("4,000,000 positions");
}
// Without UseRealTime, the iteration count and the bytes per second follow the CPU time of the
// benchmark's thread.
BENCHMARK(BM_FullUpload)->Unit(benchmark::kMillisecond);

void BM_PartialUpload20k(benchmark::State& state) {
    Mesh& mesh = bigMesh();
    // A square brush footprint of 142 x 141 vertices in the middle of the grid.
    std::vector<std::uint32_t> at;
    for (int y = 930; y < 1071; ++y)
        for (int x = 930; x < 1072; ++x) at.push_back(std::uint32_t(y * kSide + x));
    // 141 rows of 142 make 20,022 indices; the last 22, at the end of row 1070, are dropped.
    at.resize(20000);
    std::vector<Vector3> moved(at.size());
    // Computed once, so iterations rewrite the same targets. The mesh is shared, though, and each
    // further call of this function lifts the patch by another 0.01.
    for (std::size_t i = 0; i < at.size(); ++i) moved[i] = mesh.vertices()[at[i]] + Vector3(0.0f, 0.0f, 0.01f);
    std::size_t bytes = 0;
    for (auto _ : state) {
        mesh.setVertices(at, moved);
        bytes += mesh.upload();
        glFinish();
    }
    state.SetBytesProcessed(std::int64_t(bytes));
    // Bytes per iteration in units of one position: 20,000 means that just the brushed positions
    // were sent, more that the upload reached beyond them.
    state.counters["sent_vertices"] = benchmark::Counter(double(bytes) / sizeof(Vector3) / double(state.iterations()));
    state.SetLabel("20,000 brushed vertices of 4,000,000");
}
BENCHMARK(BM_PartialUpload20k)->Unit(benchmark::kMillisecond);

void BM_RecalculateNormals4M(benchmark::State& state) {
    Mesh& mesh = bigMesh();
    // Caps TBB until the function returns, so each argument measures its own thread count.
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, std::size_t(state.range(0)));
    mesh.recalculateNormals();  // the vertex-to-triangle table is built once per topology
    for (auto _ : state) {
        mesh.recalculateNormals();
        benchmark::DoNotOptimize(mesh.normals().data());
    }
    state.SetLabel(state.range(0) == 8 ? "target: under 20 ms on 8 cores" : "all cores of this machine");
}
// hardware_concurrency() may return 0, hence the floor of 1. Wall time is used because the
// benchmark thread's CPU time would leave out TBB's workers.
BENCHMARK(BM_RecalculateNormals4M)
    ->Arg(8)
    ->Arg(std::max(1, int(std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace morvane
