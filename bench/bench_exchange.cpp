// Mesh export and OBJ import on a painted sphere of 1,000,000 triangles, each time printed next
// to its target (8 cores): OBJ export under 0.4 s, GLB export under 0.5 s, STL export under
// 0.3 s, OBJ import under 1.2 s. Exports are the export job's whole work: the frame conversion,
// the text or binary, and the write through a temporary file that is renamed when complete.
//
//   morvane_bench_exchange [benchmark flags]   the timings
//   morvane_bench_exchange --import FILE.obj   reads any OBJ: vertex and triangle counts, time
//   morvane_bench_exchange --write DIR         writes the sphere as DIR/sphere.obj, .stl, .glb

#include "LatLongSphere.h"

#include "platform/base/Stopwatch.h"
#include "projects/exchange/ExportJob.h"
#include "projects/exchange/objImport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTriangles = 1000 * 1000;

const ExportSource& paintedSphere() {
    static const ExportSource source = [] {
        // rings x 2 rings vertices give about 4 rings^2 triangles.
        const LatLongSphere sphere(kTriangles / 2 + 2);
        ExportSource s;
        s.name = "sphere";
        s.vertices = sphere.vertices;
        s.normals = sphere.vertices;
        s.triangles = sphere.triangles;
        for (const Vector3& p : sphere.vertices) s.colors.push_back({0.5f + 0.5f * p.x, 0.5f + 0.5f * p.y, 0.5f + 0.5f * p.z, 1.0f});
        return s;
    }();
    return source;
}

fs::path scratch() {
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / ("morvane_bench_exchange_" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

fs::path target(ExportFormat format) { return scratch() / ("sphere" + std::string(exportFormatInfo(format).extension)); }

void report(benchmark::State& state, double targetSeconds) {
    state.counters["triangles"] = double(paintedSphere().triangles.size() / 3);
    state.counters["target_s"] = targetSeconds;
    state.SetLabel("target " + std::to_string(targetSeconds).substr(0, 4) + " s");
}

void exportFormat(benchmark::State& state, ExportFormat format, double targetSeconds) {
    const ExportSource& source = paintedSphere();
    for (auto _ : state) ExportJob::write({source}, format, target(format), "bench");
    report(state, targetSeconds);
}

void BM_ObjExport(benchmark::State& state) { exportFormat(state, ExportFormat::obj, 0.4); }
void BM_GlbExport(benchmark::State& state) { exportFormat(state, ExportFormat::glb, 0.5); }
void BM_StlExport(benchmark::State& state) { exportFormat(state, ExportFormat::stl, 0.3); }

void BM_ObjImport(benchmark::State& state) {
    if (!fs::exists(target(ExportFormat::obj))) ExportJob::write({paintedSphere()}, ExportFormat::obj, target(ExportFormat::obj), "bench");
    for (auto _ : state) {
        MeshMethodes::objImport::Result read =
            MeshMethodes::objImport::FileToMesh(target(ExportFormat::obj), ExchangeFrame::kImportScale, Vector3::zero);
        benchmark::DoNotOptimize(read.triangles.data());
    }
    report(state, 1.2);
}

BENCHMARK(BM_ObjExport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_GlbExport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_StlExport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ObjImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int importOnly(const char* file) {
    try {
        const Stopwatch stopwatch;
        const MeshMethodes::objImport::Result read = MeshMethodes::objImport::FileToMesh(file, 1.0f, Vector3::zero);
        std::printf("vertices %zu triangles %zu time %.3f s\n", read.vertices.size(), read.triangles.size() / 3,
                    stopwatch.elapsedMilliseconds() / 1000.0);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

int writeOnly(const fs::path& folder) {
    try {
        for (ExportFormat format : {ExportFormat::obj, ExportFormat::stl, ExportFormat::glb})
            ExportJob::write({paintedSphere()}, format, folder / ("sphere" + std::string(exportFormatInfo(format).extension)), "bench");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--import") == 0) return morvane::importOnly(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) return morvane::writeOnly(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(morvane::scratch());
    return 0;
}
