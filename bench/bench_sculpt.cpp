// Brush engine benchmarks on latitude-longitude spheres of 1, 4 and 16 million vertices, on 8
// worker threads. One iteration is one stroke sample of the standard brush (tool 0) near the
// equator: the ray cast over the tree, the grid search, the kernel, the refit of tree and grid,
// and the normals around the moved vertices. The counters give each part in milliseconds per
// sample; the Reference benchmarks time the plain scans (cast over every triangle, search over
// every vertex, normals of the whole mesh) for the same sample. Targets are in the labels.

#include <benchmark/benchmark.h>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "EightCores.h"
#include "LatLongSphere.h"
#include "platform/gfx/AreaWeightedNormals.h"
#include "platform/gfx/VertexFaceAdjacency.h"
#include "sculpt/BrushKernel.h"
#include "sculpt/Raycasting.h"
#include "sculpt/SculptArena.h"
#include "sculpt/SculptIndex.h"
#include "sculpt/SculptingParams.h"
#include "sculpt/Sculpting_findverts.h"
#include "sculpt/VertexSearch.h"

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace morvane {
namespace {

using bench::Clock;
using bench::kThreads;
using bench::msSince;

// The benchmark sphere with area-weighted normals, white colours and its index.
struct Sphere {
    std::vector<Vector3> vertices, normals, oldnormals;
    std::vector<std::uint32_t> triangles;
    std::vector<Color> colors;
    std::unique_ptr<SculptIndex> index;

    explicit Sphere(std::size_t count) {
        LatLongSphere shape(count);
        vertices = std::move(shape.vertices);
        triangles = std::move(shape.triangles);
        VertexFaceAdjacency adjacency;
        adjacency.build(vertices.size(), triangles);
        std::vector<Vector3> faces;
        normals.resize(vertices.size());
        computeAreaWeightedNormals(vertices, triangles, adjacency, faces, normals);
        colors.assign(vertices.size(), Color::white);
        index = SculptIndex::build(vertices, triangles);
    }
};

// One sphere at a time: 16 million vertices with their index take a few gigabytes.
Sphere& sphere(std::size_t millions) {
    static std::size_t current = 0;
    static std::unique_ptr<Sphere> s;
    if (current != millions) {
        s.reset();
        s = std::make_unique<Sphere>(millions * 1000000);
        current = millions;
    }
    return *s;
}

struct Brush {
    Sculpter::stroke sample;
    Sculpting_findverts::Params params;
};

Brush brushOn(Sphere& s, Vector3 centre, float radius, std::int64_t step = 0) {
    Brush b;
    b.sample.hitsCount = 1;
    b.sample.brushPosition = {centre};
    b.sample.brushForward = {-centre};
    b.sample.brushRotation = {Quaternion::LookRotation(-centre, Vector3::up)};
    b.sample.brush_dir = {Vector3::up};
    b.sample.br_size = radius;
    Sculpting_findverts::Params& p = b.params;
    p.currentTool = 0;
    p.strength = 0.02f;
    p.isInvert = step % 2 == 1;
    p.vertices = s.vertices;
    p.normals = s.normals;
    p.meshColors = s.colors;
    p.triangles = s.triangles;
    p.index = s.index.get();
    return b;
}

// The radius whose sphere, centred on the equator, holds about `count` vertices.
float radiusFor(Sphere& s, std::size_t count) {
    Brush b = brushOn(s, {1, 0, 0}, 0.1f);
    VertexSearch search(b.params, true);
    std::vector<FoundVertex> found;
    float lo = 1e-4f, hi = 2.0f;
    for (int i = 0; i < 30; ++i) {
        const float mid = std::sqrt(lo * hi);
        search.find({{1, 0, 0}, mid, {-1, 0, 0}}, found);
        (found.size() < count ? lo : hi) = mid;
    }
    return hi;
}

// Samples come in pairs at one place, raising and lowering again, so the sphere keeps its shape
// over many iterations.
Vector3 centreAt(std::int64_t step) {
    const double phi = 0.1 + 0.002 * double(step / 2 % 500);
    return {float(std::cos(phi)), 0.05f, float(std::sin(phi))};
}

void addMs(benchmark::State& state, const char* name, double ms) {
    state.counters[name] = benchmark::Counter(state.counters[name].value + ms, benchmark::Counter::kAvgIterations);
}

std::map<std::string, double>& sampleTimes() {
    static std::map<std::string, double> times;
    return times;
}

// The fast path, phase by phase, as the threaded brush pass runs it.
void runSamples(benchmark::State& state, std::size_t millions, std::size_t footprint, const std::string& family) {
    SculptArena::setConcurrency(kThreads);
    Sphere& s = sphere(millions);
    const float radius = radiusFor(s, footprint);
    std::vector<FoundVertex> found;
    std::vector<std::uint32_t> touched;
    std::int64_t step = 0;
    double total = 0;
    std::size_t touchedCount = 0;
    for (auto _ : state) {
        const Vector3 centre = centreAt(step);
        Brush b = brushOn(s, centre, radius, step++);
        auto t0 = Clock::now();
        Raycasting::RayHit hit;
        Raycasting::cast(Raycasting::Target{}, centre * 3.0f, -centre, s.vertices, s.normals, s.triangles, s.colors,
                         hit, &s.index->tree());
        b.sample.brushPosition = {hit.point};
        b.params.strokes = std::span(&b.sample, 1);
        const double cast = msSince(t0);

        t0 = Clock::now();
        VertexSearch search(b.params, true);
        search.find({hit.point, radius, -centre}, found);
        const double find = msSince(t0);

        t0 = Clock::now();
        BrushKernel kernel(b.params, BrushKernel::Worker::threaded, true);
        const Vector3 n = -hit.normal;
        kernel.applySample(b.sample, std::span(&found, 1), std::span(&n, 1));
        const double apply = msSince(t0);

        // The normals around the moved vertices, with the tree refit and the grid update that run
        // beside them.
        t0 = Clock::now();
        touched.clear();
        for (const FoundVertex& e : found) touched.push_back(std::uint32_t(e.index));
        s.index->moved(s.vertices, s.triangles, touched, s.normals);
        const double normals = msSince(t0);

        addMs(state, "cast_ms", cast);
        addMs(state, "search_ms", find);
        addMs(state, "kernel_ms", apply);
        addMs(state, "normals_ms", normals);
        addMs(state, "sample_ms", cast + find + apply + normals);
        total += cast + find + apply + normals;
        touchedCount = found.size();
    }
    state.counters["touched_pct"] = 100.0 * double(touchedCount) / double(s.vertices.size());
    const double perSample = total / double(std::max<std::int64_t>(1, state.iterations()));
    sampleTimes()[family + std::to_string(millions)] = perSample;
    std::string label;
    if (family == "share" && millions == 4)
        label = "target: sample_ms < 1 at 4M on 8 cores: " + std::string(perSample < 1.0 ? "met" : "NOT met");
    if (family == "fixed" && millions == 16 && sampleTimes().count("fixed1")) {
        const double ratio = perSample / sampleTimes()["fixed1"];
        label = "target: 16M < 2 x 1M for the same footprint: ratio " + std::to_string(ratio) +
                (ratio < 2.0 ? " met" : " NOT met");
    }
    state.SetLabel(label);
}

// The same sample through the plain scans: every triangle for the cast, every vertex (in eight
// ranges) for the search, and the normals of the whole mesh.
void runReference(benchmark::State& state, std::size_t millions) {
    Sphere& s = sphere(millions);
    const float radius = radiusFor(s, millions * 5000);
    std::vector<std::vector<FoundVertex>> parts(kThreads);
    std::vector<FoundVertex> found;
    VertexFaceAdjacency adjacency;
    adjacency.build(s.vertices.size(), s.triangles);
    std::vector<Vector3> faces;
    std::int64_t step = 0;
    for (auto _ : state) {
        const Vector3 centre = centreAt(step);
        Brush b = brushOn(s, centre, radius, step++);
        auto t0 = Clock::now();
        Raycasting::RayHit hit;
        Raycasting::cast(Raycasting::Target{}, centre * 3.0f, -centre, s.vertices, s.normals, s.triangles, s.colors, hit);
        b.sample.brushPosition = {hit.point};
        b.params.strokes = std::span(&b.sample, 1);
        addMs(state, "cast_ms", msSince(t0));

        t0 = Clock::now();
        const std::size_t n = s.vertices.size(), chunk = n / kThreads;
        const float rr = radius * radius;
        tbb::parallel_for(0, kThreads, [&](int i) {
            parts[i].clear();
            const std::size_t end = i == kThreads - 1 ? n : (i + 1) * chunk;
            for (std::size_t v = i * chunk; v < end; ++v) {
                const Vector3 d = s.vertices[v] - hit.point;
                const float dd = d.sqrMagnitude();
                if (dd <= rr) parts[i].push_back({int(v), 0, 0, 1 - dd / rr});
            }
        });
        found.clear();
        for (const auto& part : parts) found.insert(found.end(), part.begin(), part.end());
        addMs(state, "search_ms", msSince(t0));

        t0 = Clock::now();
        BrushKernel kernel(b.params, BrushKernel::Worker::threaded, true);
        const Vector3 normal = -hit.normal;
        kernel.applySample(b.sample, std::span(&found, 1), std::span(&normal, 1));
        addMs(state, "kernel_ms", msSince(t0));

        t0 = Clock::now();
        computeAreaWeightedNormals(s.vertices, s.triangles, adjacency, faces, s.normals);
        addMs(state, "normals_ms", msSince(t0));
    }
    // The grid must follow what the plain scan moved, for the fast benchmarks after this one.
    s.index = SculptIndex::build(s.vertices, s.triangles);
    state.SetLabel("plain scans, for comparison with Sample/" + std::to_string(millions));
}

void BM_Sample(benchmark::State& state) {
    const auto millions = std::size_t(state.range(0));
    runSamples(state, millions, millions * 5000, "share");  // 0.5 % of the vertices
}
void BM_SampleReference(benchmark::State& state) { runReference(state, std::size_t(state.range(0))); }
void BM_SameFootprint(benchmark::State& state) {
    runSamples(state, std::size_t(state.range(0)), 5000, "fixed");  // 0.5 % of 1 million
}

// Grouped by sphere so that each sphere is built once.
BENCHMARK(BM_Sample)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_SameFootprint)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_SampleReference)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_Sample)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_SameFootprint)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_SampleReference)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_Sample)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_SameFootprint)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_SampleReference)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace morvane
