// Undo recording on a 4,000,000-vertex mesh: the time to record one brush stroke's step and the
// memory that 13 recorded strokes of 20,000 vertices each add to the history.
// Targets: under 5 ms per stroke step; 13 strokes together add less than one full mesh copy.
// Also printed for reference: recording without the touched vertices, and undo plus redo.

#include "core/ChangedVertices.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "platform/base/Log.h"
#include "platform/base/Stopwatch.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace morvane {
namespace {

constexpr int kSide = 2000;  // 2000 x 2000 = 4,000,000 vertices, 7,992,002 triangles
constexpr std::size_t kStrokeVertices = 20000;
constexpr int kStrokes = 13;
constexpr double kTargetMs = 5.0;

std::shared_ptr<Mesh> gridMesh() {
    auto mesh = std::make_shared<Mesh>("grid");
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    vertices.reserve(std::size_t(kSide) * kSide);
    uv.reserve(vertices.capacity());
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x) {
            vertices.emplace_back(float(x), 0.0f, float(z));
            uv.emplace_back(float(x) / kSide, float(z) / kSide);
        }
    std::vector<std::uint32_t> triangles;
    triangles.reserve(std::size_t(kSide - 1) * (kSide - 1) * 6);
    for (int z = 0; z + 1 < kSide; ++z)
        for (int x = 0; x + 1 < kSide; ++x) {
            const auto v = std::uint32_t(z * kSide + x);
            triangles.insert(triangles.end(), {v, v + kSide, v + 1, v + 1, v + kSide, v + kSide + 1});
        }
    mesh->setVertices(vertices);
    mesh->setUv(uv);
    mesh->setTriangles(triangles);
    return mesh;
}

/// A scene with an object manager and one large sculptable object, as object creation leaves it.
struct Scene {
    Scene() {
        Log::setEchoLevel(LogLevel::Warning);
        FrameLoop::reset();
        manager = &Node::create("ObjectsManager").addComponent<ObjectsManager>();
        auto mesh = gridMesh();
        Node& node = Node::create("grid");
        node.addComponent<MeshRenderer>(mesh, std::make_shared<Material>(nullptr));
        auto made = ObjectsManager::Objects::create(&node, mesh, node.getComponent<MeshRenderer>()->material(), false,
                                                    Vector3::one, Vector3::zero, Vector3::zero, std::nullopt,
                                                    std::nullopt, std::nullopt, ObjectsManager::Object_type::topology);
        record = &manager->registerNewObject(std::move(made), true);
    }
    ~Scene() { FrameLoop::reset(); }

    /// Raises the 20,000 vertices nearest to a centre that moves with `stroke`, as a brush does,
    /// and returns the vertices it touched.
    ChangedVertices applyStroke(int stroke) {
        const int cx = 200 + (stroke * 137) % (kSide - 400);
        const int cz = 200 + (stroke * 251) % (kSide - 400);
        std::vector<std::uint32_t> touched;
        std::vector<Vector3> moved;
        const int radius = 80;
        for (int z = cz - radius; z <= cz + radius && touched.size() < kStrokeVertices; ++z)
            for (int x = cx - radius; x <= cx + radius && touched.size() < kStrokeVertices; ++x) {
                if ((x - cx) * (x - cx) + (z - cz) * (z - cz) > radius * radius) continue;
                const auto index = std::uint32_t(z * kSide + x);
                Vector3 v = record->mesh->vertices()[index];
                v.y += 0.01f;
                touched.push_back(index);
                moved.push_back(v);
            }
        record->mesh->setVertices(touched, moved);
        ChangedVertices changed;
        changed.add(touched);
        return changed;
    }

    /// The stroke's undo step as the brush engine records it at finger lift.
    void record_(const ChangedVertices* changed) {
        record->newMeshData(0, true, "stroke", false, changed);
        manager->undoRedo(0);
    }

    ObjectsManager* manager = nullptr;
    ObjectsManager::Objects* record = nullptr;
};

void BM_RecordStrokeStep(benchmark::State& state, bool hinted) {
    Scene scene;
    int stroke = 0;
    double worstMs = 0;
    for (auto _ : state) {
        const ChangedVertices changed = scene.applyStroke(stroke++);
        Stopwatch watch;
        scene.record_(hinted ? &changed : nullptr);
        const double seconds = watch.elapsedSeconds();
        worstMs = std::max(worstMs, seconds * 1000.0);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worstMs;
    if (hinted) state.counters["target_ms"] = kTargetMs;
    state.SetLabel(hinted ? "stroke with its touched vertices; target < 5 ms"
                          : "for reference: no touched vertices given, the whole mesh is compared");
}

/// Undo and redo of one stroke step: the whole mesh is restored, normals and the neighbour
/// table rebuilt (no target).
void BM_UndoRedoStrokeStep(benchmark::State& state) {
    Scene scene;
    const ChangedVertices changed = scene.applyStroke(0);
    scene.record_(&changed);
    for (auto _ : state) {
        scene.manager->undoRedo(-1);
        scene.manager->undoRedo(1);
    }
}

void BM_ThirteenStrokesMemory(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        const double fullCopy = double(scene.manager->snapshotBytes());  // the creation snapshot
        double worstMs = 0, totalMs = 0;
        for (int stroke = 0; stroke < kStrokes; ++stroke) {
            const ChangedVertices changed = scene.applyStroke(stroke);
            Stopwatch watch;
            scene.record_(&changed);
            const double ms = watch.elapsedMilliseconds();
            worstMs = std::max(worstMs, ms);
            totalMs += ms;
        }
        const double added = double(scene.manager->snapshotBytes()) - fullCopy;
        state.counters["added_MB"] = added / (1024.0 * 1024.0);
        state.counters["full_copy_MB"] = fullCopy / (1024.0 * 1024.0);
        state.counters["added_per_full_copy"] = added / fullCopy;
        state.counters["record_ms_mean"] = totalMs / kStrokes;
        state.counters["record_ms_worst"] = worstMs;
        state.counters["record_ms_target"] = kTargetMs;
        state.SetLabel(added < fullCopy && worstMs < kTargetMs ? "targets met: added < full copy, record < 5 ms"
                                                               : "TARGET MISSED");
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_RecordStrokeStep, hinted, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(BM_RecordStrokeStep, full_compare, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(13);
BENCHMARK(BM_UndoRedoStrokeStep)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ThirteenStrokesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace morvane
