// Geometry kernel benchmarks on a unit sphere of about 1,000,000 triangles, on 8 worker threads.
// Each prints its figure (wall time) with its target in the label; the grid ones also print their
// phases' wall times (*_s), and they and the reduction the process CPU time of all threads (cpu_s).

#include <benchmark/benchmark.h>
#include <tbb/global_control.h>
#include <tbb/parallel_invoke.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <random>
#include <vector>

#include "CubeSphere.h"
#include "kernel/DMesh3.h"
#include "kernel/DMeshAABBTree3.h"
#include "kernel/DistanceGrid.h"
#include "kernel/GridCsg.h"
#include "kernel/GridMesher.h"
#include "kernel/HausdorffDistance.h"
#include "kernel/MarchingCubes.h"
#include "kernel/MeshTopology.h"
#include "kernel/MeshReduce.h"
#include "kernel/SubdivideByFour.h"

namespace morvane {
namespace {

const tbb::global_control kEightCores(tbb::global_control::max_allowed_parallelism, 8);

// Cell at which the voxel remesh of the unit sphere gives about 750,000 vertices.
constexpr double kVoxelCell = 0.005;

// The benchmark sphere moved to `centre`, coloured by direction.
DMesh3 cubeSphere(int n, const Vector3d& centre) {
  const CubeSphere shape(n);
  std::vector<Vector3d> points;
  std::vector<Vector3f> colors;
  points.reserve(shape.points.size());
  colors.reserve(shape.points.size());
  for (const Vector3d& p : shape.points) {
    points.push_back(centre + p);
    colors.push_back(Vector3f::from(p * 0.5 + Vector3d{0.5, 0.5, 0.5}));
  }
  return DMesh3::fromArrays(points, shape.triangles, {}, colors).value();
}

const DMesh3& sphere() {
  static const DMesh3 mesh = cubeSphere(289, {});  // 1,002,252 triangles
  return mesh;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Adds seconds to a counter averaged over the iterations.
void addSeconds(benchmark::State& state, const char* name, double seconds) {
  state.counters[name] = benchmark::Counter(state.counters[name].value + seconds, benchmark::Counter::kAvgIterations);
}

// Process CPU time of all threads, for cpu_s: on a shared machine wall times vary with the load.
class CpuClock {
 public:
  explicit CpuClock(benchmark::State& state) : state_(state), start_(std::clock()) {}
  ~CpuClock() { addSeconds(state_, "cpu_s", double(std::clock() - start_) / CLOCKS_PER_SEC); }

 private:
  benchmark::State& state_;
  std::clock_t start_;
};

// Runs a phase and adds its wall seconds to the counter `name`.
template <class Phase>
void timePhase(benchmark::State& state, const char* name, Phase&& phase) {
  const auto start = std::chrono::steady_clock::now();
  phase();
  addSeconds(state, name, secondsSince(start));
}

void label(benchmark::State& state, const char* target) {
  state.SetLabel(target);
  state.counters["triangles_in"] = sphere().triangleCount();
}

void BM_VoxelRemesh(benchmark::State& state) {
  const DMesh3& input = sphere();  // built before the clock starts
  int vertices = 0;
  for (auto _ : state) {
    const CpuClock cpu(state);
    DistanceGridPtr grid;
    DMesh3 mesh;
    timePhase(state, "grid_s", [&] { grid = DistanceGrid::fromMesh(input, {.cellSize = kVoxelCell}).value(); });
    timePhase(state, "meshing_s", [&] { mesh = meshDistanceGrid(*grid).value(); });
    vertices = mesh.vertexCount();
  }
  label(state, "target < 0.5 s on 8 cores");
  state.counters["vertices_out"] = vertices;
}
BENCHMARK(BM_VoxelRemesh)->Unit(benchmark::kMillisecond)->UseRealTime();

// The voxel remesh's two ways of meshing the same distance grid (cell 0.005, the grid's build
// not timed): argument 0 is OpenVDB's dual-contouring mesher over the band, 1 the kernel's
// marching cubes over the mesh's box grown by 3 cells. Prints the vertex count, whether the result
// is closed and manifold, and its two-sided Hausdorff distance to the input.
void BM_VoxelMeshers(benchmark::State& state) {
  const DMesh3& input = sphere();
  const DistanceGridPtr grid = DistanceGrid::fromMesh(input, {.cellSize = kVoxelCell}).value();
  const bool marching = state.range(0) == 1;
  DMesh3 mesh;
  for (auto _ : state) {
    const CpuClock cpu(state);
    if (marching) {
      const double margin = 3 * kVoxelCell;
      AxisAlignedBox3d box = input.bounds();
      box = {box.min - Vector3d{margin, margin, margin}, box.max + Vector3d{margin, margin, margin}};
      mesh = marchingCubes(*grid, {.bounds = box, .cubeSize = kVoxelCell}).value();
    } else {
      mesh = meshDistanceGrid(*grid).value();
    }
  }
  state.SetLabel(marching ? "marching cubes, box + 3 cells" : "dual contouring (the job's)");
  state.counters["vertices_out"] = mesh.vertexCount();
  state.counters["closed"] = MeshTopology(mesh).isClosed();
  state.counters["hausdorff"] = hausdorffDistance(input, mesh)->twoSided();
}
BENCHMARK(BM_VoxelMeshers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Reduction to a share of the vertices (the argument, in percent). Also prints the two-sided
// Hausdorff distance to the input of our result and of one serial simplifier run over the whole
// mesh, and their ratio, whose target is at most 1.2.
void BM_Reduce(benchmark::State& state) {
  const int target = int(std::int64_t(sphere().vertexCount()) * state.range(0) / 100);
  DMesh3 reduced;
  for (auto _ : state) {
    const CpuClock cpu(state);
    reduced = reduceToVertexCount(sphere(), {.targetVertexCount = target}).value();
  }
  const DMesh3 serial =
      reduceToVertexCount(sphere(), {.targetVertexCount = target, .parallelChunks = false}).value();
  const double ours = hausdorffDistance(sphere(), reduced)->twoSided();
  const double reference = hausdorffDistance(sphere(), serial)->twoSided();
  label(state, state.range(0) == 10 ? "target < 1.5 s; hausdorff_ratio <= 1.2" : "hausdorff_ratio <= 1.2");
  state.counters["vertices_target"] = target;
  state.counters["vertices_out"] = reduced.vertexCount();
  state.counters["hausdorff"] = ours;
  state.counters["hausdorff_serial"] = reference;
  state.counters["hausdorff_ratio"] = ours / reference;
}
BENCHMARK(BM_Reduce)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GridUnionOfTwoSpheres(benchmark::State& state) {
  const DMesh3& input = sphere();
  static const DMesh3 other = cubeSphere(289, {1, 0, 0});
  int vertices = 0;
  for (auto _ : state) {
    const CpuClock cpu(state);
    DistanceGridPtr a, b, both;
    DMesh3 mesh;
    timePhase(state, "grids_s", [&] {
      tbb::parallel_invoke([&] { a = DistanceGrid::fromMesh(input, {.cellSize = kVoxelCell}).value(); },
                           [&] { b = DistanceGrid::fromMesh(other, {.cellSize = kVoxelCell}).value(); });
    });
    timePhase(state, "union_s", [&] { both = gridUnion(*a, *b).value(); });
    timePhase(state, "meshing_s", [&] { mesh = meshDistanceGrid(*both).value(); });
    vertices = mesh.vertexCount();
  }
  label(state, "target < 2 s (two grids, union, meshing)");
  state.counters["vertices_out"] = vertices;
}
BENCHMARK(BM_GridUnionOfTwoSpheres)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SubdivideByFour(benchmark::State& state) {
  int triangles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DMesh3 mesh = sphere();
    state.ResumeTiming();
    if (!subdivideByFour(mesh).ok()) state.SkipWithError("subdivision refused");
    triangles = mesh.triangleCount();
  }
  label(state, "target < 0.4 s");
  state.counters["triangles_out"] = triangles;
}
BENCHMARK(BM_SubdivideByFour)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TreeBuild(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DMeshAABBTree3::build(sphere())->nodeCount());
  label(state, "no target (build of the ray and point tree)");
}
BENCHMARK(BM_TreeBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TenThousandRays(benchmark::State& state) {
  const auto tree = DMeshAABBTree3::build(sphere());
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::vector<Ray3d> rays(10000);
  for (Ray3d& ray : rays) {
    ray.origin = Vector3d{unit(random), unit(random), unit(random)}.normalized() * 3;
    ray.direction = Vector3d{unit(random), unit(random), unit(random)} * 0.3 - ray.origin;
  }
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (const Ray3d& ray : rays) hits += tree->findNearestHitTriangle(ray).has_value();
  }
  label(state, "no target (10,000 nearest-hit queries, one thread)");
  state.counters["hits"] = hits;
}
BENCHMARK(BM_TenThousandRays)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RefitAfterTwentyThousandMoved(benchmark::State& state) {
  DMesh3 mesh = sphere();
  auto tree = DMeshAABBTree3::build(mesh);
  // A brush-sized patch: the 20,000 vertices nearest to one point of the surface.
  std::vector<std::pair<double, std::int32_t>> byDistance;
  for (int v = 0; v < mesh.maxVertexId(); ++v) byDistance.emplace_back(distanceSquared(mesh.vertex(v), {0, 1, 0}), v);
  std::partial_sort(byDistance.begin(), byDistance.begin() + 20000, byDistance.end());
  std::vector<std::int32_t> moved;
  for (int i = 0; i < 20000; ++i) moved.push_back(byDistance[i].second);
  double scale = 1.01;
  for (auto _ : state) {
    state.PauseTiming();
    for (std::int32_t v : moved) mesh.setVertex(v, mesh.vertex(v) * scale);
    scale = 1 / scale;
    state.ResumeTiming();
    if (!tree->refit(moved).ok()) state.SkipWithError("refit refused");
  }
  label(state, "target < 3 ms");
  state.counters["vertices_moved"] = static_cast<double>(moved.size());
}
BENCHMARK(BM_RefitAfterTwentyThousandMoved)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace morvane
