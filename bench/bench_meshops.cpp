// Mesh-command benchmarks on a unit sphere of about 1,000,000 triangles in render arrays, on 8
// worker threads: each command's job as the app runs it (conversion into the kernel, the kernel
// work, the result arrays) and the main thread's write-back into a render mesh (apply_s). Each
// label names the kernel's own figure for the same work where it has one.

#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CubeSphere.h"
#include "meshops/DMesh3Functions.h"
#include "meshops/DecimateJob.h"
#include "meshops/HoleFillJob.h"
#include "meshops/MeshWriteBack.h"
#include "meshops/OutputEstimate.h"
#include "meshops/RemeshJob.h"
#include "meshops/VoxelBoolean_job.h"
#include "meshops/voxelremesh_job.h"
#include "platform/gfx/Mesh.h"

namespace morvane {
namespace {

const tbb::global_control kEightCores(tbb::global_control::max_allowed_parallelism, 8);

// The kernel benchmark's cell: about 750,000 vertices out.
constexpr float kVoxelCell = 0.005f;

struct Arrays {
    std::vector<Vector3> verts;
    std::vector<Vector3> norms;
    std::vector<std::uint32_t> tris;
    std::vector<Color> cols;
};

// The benchmark sphere in render arrays: normals along the radius, coloured by position.
Arrays cubeSphere(int n) {
    const CubeSphere shape(n);
    Arrays out;
    out.verts.reserve(shape.points.size());
    out.norms.reserve(shape.points.size());
    out.cols.reserve(shape.points.size());
    for (const Vector3d& d : shape.points) {
        const Vector3 p(float(d.x), float(d.y), float(d.z));
        out.verts.push_back(p);
        out.norms.push_back(p);
        out.cols.push_back({p.x * 0.5f + 0.5f, p.y * 0.5f + 0.5f, p.z * 0.5f + 0.5f, 1.0f});
    }
    out.tris.assign(shape.triangles.begin(), shape.triangles.end());
    return out;
}

const Arrays& sphere() {
    static const Arrays arrays = cubeSphere(289);  // 1,002,252 triangles
    return arrays;
}

// The sphere without the triangles near its top: one hole of about 110 edges.
const Arrays& punchedSphere() {
    static const Arrays arrays = [] {
        Arrays a = sphere();
        std::vector<std::uint32_t> kept;
        for (std::size_t t = 0; t < a.tris.size(); t += 3) {
            bool top = false;
            for (int k = 0; k < 3; ++k) top = top || a.verts[a.tris[t + k]].y > 0.995f;
            if (!top) kept.insert(kept.end(), {a.tris[t], a.tris[t + 1], a.tris[t + 2]});
        }
        a.tris = std::move(kept);
        return a;
    }();
    return arrays;
}

void fill(MeshJob& job, const Arrays& a) {
    job.verts = a.verts;
    job.norms = a.norms;
    job.tris = a.tris;
    job.cols = a.cols;
    job.uvs2.assign(a.verts.size(), Vector2(0.5f, 0.0f));
}

void addSeconds(benchmark::State& state, const char* name, double seconds) {
    state.counters[name] = benchmark::Counter(state.counters[name].value + seconds, benchmark::Counter::kAvgIterations);
}

// Runs the job to its end (its wall time is the iteration's), then times the write-back.
void run(benchmark::State& state, MeshJob& job) {
    job.Start();
    job.Join();
    if (!job.success) state.SkipWithError(job.failure.c_str());
    state.PauseTiming();
    Mesh mesh;
    const auto start = std::chrono::steady_clock::now();
    MeshWriteBack::fill(mesh, job);
    addSeconds(state, "apply_s", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.ResumeTiming();
}

void counters(benchmark::State& state, const Arrays& in, const MeshJob& job, const char* label) {
    state.SetLabel(label);
    state.counters["triangles_in"] = double(in.tris.size() / 3);
    state.counters["vertices_out"] = double(job.verts_res.size());
}

// What the commands add to the kernel's work: the render arrays into a kernel mesh and back.
void BM_ConversionsRoundTrip(benchmark::State& state) {
    const Arrays& a = sphere();
    const std::vector<Vector2> glossMetal(a.verts.size(), Vector2(0.5f, 0.0f));
    std::size_t vertices = 0;
    for (auto _ : state) {
        auto kernel = DMesh3Functions::SceneMeshToDMeshUvs(a.verts, a.norms, a.tris, glossMetal, std::span<const Color>(a.cols));
        vertices = DMesh3Functions::DMeshToSceneMesh(*kernel, false, false)->vertexCount();
    }
    state.SetLabel("no target (part of every command above)");
    state.counters["vertices_out"] = double(vertices);
}
BENCHMARK(BM_ConversionsRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Remesh(benchmark::State& state) {
    auto job = makeJob<RemeshJob>();
    fill(*job, sphere());
    job->threeshold = 0.01f;  // about twice the input's edges
    job->smooth = true;
    job->preserve_topology = true;
    for (auto _ : state) run(state, *job);
    counters(state, sphere(), *job, "edge 0.01, smooth, keep shape; kernel: no figure");
    state.counters["passes"] = job->passes;
}
BENCHMARK(BM_Remesh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_RemeshPlain(benchmark::State& state) {
    auto job = makeJob<RemeshJob>();
    fill(*job, sphere());
    job->threeshold = 0.01f;
    for (auto _ : state) run(state, *job);
    counters(state, sphere(), *job, "edge 0.01, no smoothing or projection; kernel: no figure");
    state.counters["passes"] = job->passes;
}
BENCHMARK(BM_RemeshPlain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_VoxelRemesh(benchmark::State& state) {
    auto job = makeJob<voxelremesh_job>();
    fill(*job, sphere());
    job->voxel_size = kVoxelCell;
    for (auto _ : state) run(state, *job);
    counters(state, sphere(), *job, "cell 0.005; kernel: 1.0-1.3 s");
}
BENCHMARK(BM_VoxelRemesh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_DecimateToTenPercent(benchmark::State& state) {
    auto job = makeJob<DecimateJob>();
    fill(*job, sphere());
    job->targetVertexCount = int(sphere().verts.size() / 10);
    for (auto _ : state) run(state, *job);
    counters(state, sphere(), *job, "kernel reduction: 1.24-1.6 s");
    state.counters["vertices_target"] = job->targetVertexCount;
}
BENCHMARK(BM_DecimateToTenPercent)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_HoleFill(benchmark::State& state) {
    auto job = makeJob<HoleFillJob>();
    fill(*job, punchedSphere());
    job->edgeLength = 0.0054f;  // the input's mean edge
    job->smooth = true;
    for (auto _ : state) run(state, *job);
    counters(state, punchedSphere(), *job, "one hole, smoothed; kernel: no figure");
    state.counters["loop_vertices"] = job->loopVertexCount;
    state.counters["patch_triangles"] = job->newTriangleCount;
}
BENCHMARK(BM_HoleFill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The voxel boolean's union of two such spheres one unit apart, at the mode's default resolution
// and its own cube size rule: the job, then the preview mesh's fill (apply_s). Target: under 1 s.
void BM_VoxelBooleanUnion(benchmark::State& state) {
    auto job = makeJob<VoxelBoolean_job>();
    const Arrays& one = sphere();
    job->verts = one.verts;
    job->norms = one.norms;
    job->tris = one.tris;
    const auto first = std::uint32_t(one.verts.size());
    for (const Vector3& v : one.verts) job->verts.push_back(v + Vector3(1.0f, 0.0f, 0.0f));
    job->norms.insert(job->norms.end(), one.norms.begin(), one.norms.end());
    for (std::uint32_t i : one.tris) job->tris.push_back(first + i);
    job->type = VoxelBoolean_job::union_;
    job->resolution = 8;
    job->cube_size = *VoxelBoolean_job::cubeSizeFor(8, 2.0, OutputEstimate::axisProjectedArea(job->verts, job->tris));
    for (auto _ : state) run(state, *job);
    state.counters["triangles_in"] = double(job->tris.size() / 3);
    state.counters["vertices_out"] = double(job->verts_res.size());
    state.counters["cube_size"] = job->cube_size;
    state.SetLabel("2 x 1,000,000 triangles united, resolution 8; target: under 1 s");
}
BENCHMARK(BM_VoxelBooleanUnion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace morvane
