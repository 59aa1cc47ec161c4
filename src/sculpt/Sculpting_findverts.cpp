/*
 * Runs one brush pass and decides how many ranges it is divided into. find() adjusts a local copy
 * of the input, refuses it before anything is written, searches every sample and copy into data,
 * and only then lets the kernels move or paint vertices. The lists of all samples are finally
 * merged so the index and normals are renewed once. The thread count shapes the result as well as
 * the speed, because brush normals are summed per range.
 */
#include "sculpt/Sculpting_findverts.h"

#include "core/Objects.h"
#include "platform/base/Log.h"
#include "platform/gfx/Mesh.h"
#include "sculpt/BrushKernel.h"
#include "sculpt/PassInputCheck.h"
#include "sculpt/SculptArena.h"
#include "sculpt/SculptIndex.h"
#include "sculpt/SculptingParams.h"
#include "sculpt/VertexSearch.h"
#include "sculpt/VertexUnion.h"
#include "ui/MySlider_.h"
#include "ui/Ue_textview.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

namespace morvane {

namespace {

// hardware_concurrency() may return 0 when the count is unknown; the floor of 1 keeps later
// divisions and limits valid.
int deviceProcessors() { return std::max(1, int(std::thread::hardware_concurrency())); }

// The normal sum a copy's found vertices add up to, summed as threadCount contiguous ranges of
// vertex numbers would each sum theirs in ascending order, and the range sums then added in range
// order; divided by ranges x copies and made a unit vector (zero when at most 1e-5 long or not a
// number).
Vector3 mergedNormal(const Sculpting_findverts::Params& p, const std::vector<FoundVertex>& list, Vector3 forward,
                     int ranges, int copies, int chunk, bool parallel) {
    const int t = p.currentTool;
    // These modes sum the stroke-start normals, so the brush direction does not drift as the
    // surface deforms under the stroke. They also take precedence over firstnorm below.
    const bool stored = p.drag_scale || p.drag_dot || p.line_brush || t == 20 || t == 21 || t == 22;
    // A tool that keeps its first normal sums nothing after the first pass, so its merged normal
    // is zero.
    const bool sums = stored || !(p.firstnorm && p.wasSculpting);
    std::vector<Vector3> partial(ranges);
    auto range = [&](int r) {
        Vector3 sum;
        if (sums) {
            // The last range is open-ended because the chunk is rounded: 10 vertices in 4 ranges
            // give chunks of 2, and the last range covers 6 to 9.
            const std::int32_t lo = r * chunk;
            const std::int32_t hi = r == ranges - 1 ? INT32_MAX : (r + 1) * chunk;
            // The binary search needs the list in ascending vertex order.
            auto it = std::lower_bound(list.begin(), list.end(), lo,
                                       [](const FoundVertex& e, std::int32_t v) { return e.index < v; });
            for (; it != list.end() && it->index < hi; ++it) {
                // Vertex normals are subtracted so the sum points into the surface; the brush's
                // forward direction is added as it is.
                if (stored) sum -= p.oldnormals[it->index];
                else if (p.useAvg) sum -= p.normals[it->index];
                else sum += forward;
            }
        }
        partial[r] = sum;
    };
    // Each range writes only its own slot of partial, so the tasks need no lock. Lists of up to
    // 8192 vertices are summed on the calling thread.
    if (parallel && list.size() > 8192) {
        SculptArena::get().execute([&] { tbb::parallel_for(0, ranges, range); });
    } else {
        for (int r = 0; r < ranges; ++r) range(r);
    }
    Vector3 merged;
    // Adding in range order keeps the rounding the same whether or not the ranges ran in parallel.
    for (const Vector3& sum : partial) {
        if (std::isnan(sum.x)) Log::info("wtf");
        merged += sum;
    }
    // The division leaves the direction alone but affects the zero cutoff: with 4 ranges and 2
    // copies, a sum of length 8e-5 or less becomes zero.
    return (merged / float(ranges * copies)).normalized();
}

}  // namespace

void Sculpting_findverts::stroke_data::init(int hits_count) {
    verts_list.resize(std::size_t(std::max(0, hits_count)));
    // Clearing the inner lists instead of replacing them keeps their memory for the next pass.
    for (auto& list : verts_list) list.clear();
    verts_normals.assign(verts_list.size(), Vector3::zero);
}

Sculpting_findverts::Sculpting_findverts() : processorCount(deviceProcessors()) { instance = this; }

// The last search's results and the listener id are not copied; the copy registers its own
// listener in start().
Sculpting_findverts::Sculpting_findverts(const Sculpting_findverts& other)
    : Cloneable(other),
      edittext_threads_total(other.edittext_threads_total),
      edittext_threads_used(other.edittext_threads_used),
      slider_usage_percentage(other.slider_usage_percentage),
      max_cores(other.max_cores),
      vertsPerCore(other.vertsPerCore),
      processorCount(other.processorCount) {
    instance = this;
}

Sculpting_findverts::~Sculpting_findverts() {
    // An older component may be destroyed after a newer one took over instance, which must then
    // stay set.
    if (instance == this) instance = nullptr;
}

void Sculpting_findverts::start() {
    if (ObjectsManager::dis)
        objectsListener_ =
            ObjectsManager::dis->addOnObjectsUpdated([this](const ObjectsManager::ObjectList& l) { onObjectsUpdated(l); });
    calculate();
}

void Sculpting_findverts::onDestroy() {
    // The listener captures this, so it has to be removed before the component goes away.
    if (ObjectsManager::dis && objectsListener_ != 0) ObjectsManager::dis->onObjectsUpdated.remove(objectsListener_);
    objectsListener_ = 0;
}

float Sculpting_findverts::usage() const {
    const MySlider_* slider = slider_usage_percentage.get();
    return slider ? slider->value : 100.0f;
}

// With 8 processors, 50 percent usage, 20000 vertices per core and 100000 vertices, the limits are
// 8, 4 and 5, giving 4 threads; max_cores can lower that further. A mesh of exactly 20000 vertices
// stays on one thread.
int Sculpting_findverts::threadCount(std::size_t vertexCount) const {
    const int c = std::max(1, processorCount);
    const int perCore = std::max(1, vertsPerCore);
    int N = 1;
    if (std::size_t(perCore) < vertexCount) {
        const int u = int(std::floor(usage() / 100.0f * float(c)));
        const int byVertices = int(std::floor(float(vertexCount) / float(perCore)));
        // A small usage share can floor to 0 (10 percent of 8 processors), hence the minimum of 1.
        N = std::max(1, std::min({c, u, byVertices}));
    }
    if (max_cores >= 1 && N > max_cores) N = max_cores;
    return N;
}

int Sculpting_findverts::rangeSize(std::size_t vertexCount, int threads) {
    return int(std::nearbyint(float(vertexCount) / float(std::max(1, threads))));
}

float Sculpting_findverts::angle360(Vector3 from, Vector3 to, Vector3 right) {
    const float angle = Vector3::Angle(from, to);
    // Angle() is unsigned, so the side of `right` picks the half turn: with `from` up and `to`
    // left, 90 becomes 270.
    return Vector3::Angle(right, to) > 90.0f ? 360.0f - angle : angle;
}

void Sculpting_findverts::calculate() {
    const int c = std::max(1, processorCount);
    if (Ue_textview* total = edittext_threads_total.get())
        total->setValue(std::to_string(std::min(c, int(std::floor(usage() / 100.0f * float(c))))));
    if (Ue_textview* used = edittext_threads_used.get()) {
        const ObjectsManager::Objects* current = ObjectsManager::dis ? ObjectsManager::dis->currentObject : nullptr;
        used->setValue(current && current->mesh ? std::to_string(threadCount(current->mesh->vertexCount())) : "/");
    }
}

void Sculpting_findverts::onObjectsUpdated(const ObjectsManager::ObjectList&) { calculate(); }

void Sculpting_findverts::clear() {
    // The per-sample entries stay in data while their lists are released.
    for (stroke_data& d : data) {
        d.verts_list.clear();
        d.verts_normals.clear();
    }
}

BrushPassResult Sculpting_findverts::find(const Params& global_Params) {
    BrushPassResult result;
    // The copy holds views, so writes to the arrays still reach the engine, while the settings
    // changed below stay local.
    Params p = global_Params;
    if (!(p.paint_gloss_metal && apply_painting)) {
        p.glossiness_value = 0.0f;
        p.metalness_value = 0.0f;
        p.paint_gloss = p.paint_metal = p.paint_color = false;
        p.glossiness = {};
        p.metalness = {};
    }
    result.error = checkPassInput(p, true);
    const int t = p.currentTool;
    // Every call here searches afresh, so a kept vertex set cannot be honoured once the stroke is
    // past its first pass; tools 20 and 22 are exempt.
    if (result.ok() && p.firstverts && p.wasSculpting && t != 20 && t != 22)
        result.error = "a tool that keeps its first vertices is searched only by the single job";
    if (!result.ok()) {
        Log::error("Brush pass refused: " + result.error);
        return result;
    }

    const std::size_t n = p.vertices.size();
    const int N = threadCount(n);
    cores_used = N;
    verts_found = 0;
    const bool parallel = N > 1;
    // The first sample's copy count is used for all samples of the pass.
    const int H = p.strokes.front().hitsCount;
    const int chunk = rangeSize(n, N);
    // A dragged dot applies only the newest sample: of 5 samples, first is 4 and one is searched.
    const std::size_t first = p.drag_dot ? p.strokes.size() - 1 : 0;
    const std::size_t samples = p.strokes.size() - first;

    using Clock = std::chrono::steady_clock;
    auto msSince = [](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
    };
    auto phase = Clock::now();
    VertexSearch search(p, parallel);
    BrushKernel kernel(p, BrushKernel::Worker::threaded, parallel);
    data.resize(samples);
    // All samples are searched before any kernel runs, so each list and normal comes from the
    // state at the start of the pass.
    for (std::size_t j = 0; j < samples; ++j) {
        const Sculpter::stroke& sample = p.strokes[first + j];
        stroke_data& d = data[j];
        d.init(H);
        for (int c = 0; c < H; ++c) {
            VertexSearch::Sphere sphere;
            sphere.center = sample.brushPosition[c];
            sphere.radius = kernel.radius(sample);
            sphere.forward = sample.brushForward[c];
            if (p.useAlpha) sphere.alphaRotation = VertexSearch::alphaRotation(sample, c, p.reversed);
            search.find(sphere, d.verts_list[c]);
            verts_found += int(d.verts_list[c].size());
            d.verts_normals[c] = mergedNormal(p, d.verts_list[c], sample.brushForward[c], N, H, chunk, parallel);
        }
    }
    result.av_nrml = data.back().verts_normals;
    result.verts_found = verts_found;
    result.searchMs = msSince(phase);
    phase = Clock::now();

    edited_verts = 0;
    // Kernels write in place, so each sample builds on what the previous one left; the order must
    // stay oldest first.
    for (std::size_t j = 0; j < samples; ++j) {
        kernel.applySample(p.strokes[first + j], data[j].verts_list, data[j].verts_normals);
        if (!data[j].verts_list.empty()) edited_verts = int(data[j].verts_list.back().size());
    }
    result.screen_point_delta = kernel.screen_point_delta();
    result.anchor_normals = kernel.anchor_normals();

    // These spans point into data, which must not be resized until the union is made.
    std::vector<std::span<const FoundVertex>> lists;
    for (const stroke_data& d : data)
        for (const auto& list : d.verts_list) lists.emplace_back(list);
    unionOfLists(lists, p.index->marks(), result.touched);
    result.kernelsMs = msSince(phase);
    phase = Clock::now();
    result.positionsChanged = !p.painting;
    // A paint-only pass leaves the geometry alone, so it skips the refit and the normals but still
    // reports its touched vertices.
    if (result.positionsChanged) {
        const auto changed = p.index->moved(p.vertices, p.triangles, result.touched, p.normals);
        result.normalsChanged.assign(changed.begin(), changed.end());
    }
    result.normalsMs = msSince(phase);
    return result;
}

}  // namespace morvane
