/*
 * Checks the pass input, then takes the stroke samples in order: find the vertices under each
 * copy, settle that copy's brush normal, apply the kernel, and update the grid so that the next
 * sample searches moved positions. The vertex lists and brush normals are members that outlive a
 * pass, which is how a later pass of the same stroke can reuse them. The vertices touched by the
 * samples are gathered into one ascending list, and the index and normals are renewed from it once
 * at the end.
 */
#include "sculpt/ThreadSculpt.h"

#include "platform/base/Log.h"
#include "sculpt/BrushKernel.h"
#include "sculpt/PassInputCheck.h"
#include "sculpt/SculptIndex.h"
#include "sculpt/VertexSearch.h"
#include "sculpt/VertexUnion.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace morvane {

void ThreadSculpt::ThreadFunction(std::stop_token) { pass(); }

void ThreadSculpt::pass() {
    const auto begin = std::chrono::steady_clock::now();
    // Reset before the checks, so a refused pass leaves done false and a result that carries just
    // the error.
    result = {};
    done = false;
    const Sculpting_findverts::Params& p = *this;
    const std::size_t n = vertices.size();
    const int t = currentTool;
    // The first pass of a stroke has wasSculpting false and so still searches; tools 20 and 22
    // search on every pass.
    const bool keep = firstverts && wasSculpting && t != 20 && t != 22;
    result.error = checkPassInput(p, false);
    if (result.ok() && keep) {
        // Kept lists bypass the search, so their indices are compared with the current vertex
        // count before a kernel gets them.
        for (const auto& list : found_verts) {
            const bool fits = std::all_of(list.begin(), list.end(), [&](const FoundVertex& e) {
                return e.index >= 0 && std::size_t(e.index) < n;
            });
            if (!fits) result.error = "the kept vertex lists name vertices the mesh does not have";
        }
    }
    if (!result.ok()) {
        Log::error("Brush pass refused: " + result.error);
        return;
    }

    // F: the brush normal is started afresh in this pass. When it is false, av_nrml still holds
    // the values of an earlier pass.
    const bool F = !firstnorm || !wasSculpting;
    const bool G = t == 20 || t == 21 || t == 22 || drag_scale || drag_dot || line_brush;
    // An endingIndex beyond the mesh is cut to n, so 500 on a mesh of 300 vertices gives 300.
    const std::uint32_t limit = endingIndex < 0 ? std::uint32_t(n) : std::uint32_t(std::min<std::size_t>(endingIndex, n));
    VertexSearch search(p, true);
    BrushKernel kernel(p, BrushKernel::Worker::single, true);
    std::vector<std::uint32_t> sampleTouched, touched, merged;
    std::vector<std::span<const FoundVertex>> lists;

    // With drag_dot the last sample alone is applied. If there are no samples, size() - 1 wraps to
    // the largest value and the loop does not run.
    for (std::size_t s = drag_dot ? strokes.size() - 1 : 0; s < strokes.size(); ++s) {
        const Sculpter::stroke& sample = strokes[s];
        const int H = sample.hitsCount;
        if (!keep) {
            found_verts.resize(H);
            // Grown but not shrunk or cleared, because a pass with F false needs the normals
            // already stored.
            if (av_nrml.size() < std::size_t(H)) av_nrml.resize(H, Vector3::zero);
            for (int c = 0; c < H; ++c) {
                if (F) av_nrml[c] = useAvg ? Vector3::zero : sample.brushForward[c];
                VertexSearch::Sphere sphere;
                sphere.center = sample.brushPosition[c];
                sphere.radius = kernel.radius(sample);
                sphere.forward = sample.brushForward[c];
                sphere.limit = limit;
                if (useAlpha) sphere.alphaRotation = VertexSearch::alphaRotation(sample, c, reversed);
                search.find(sphere, found_verts[c]);
                result.verts_found += int(found_verts[c].size());
                if (G) {
                    for (const FoundVertex& e : found_verts[c]) av_nrml[c] -= oldnormals[e.index];
                } else if (F && useAvg) {
                    // Normals are subtracted, so the average points against the surface normals,
                    // as opposed to along them.
                    for (const FoundVertex& e : found_verts[c]) av_nrml[c] -= normals[e.index];
                }
            }
            // A copy that found nothing keeps a zero normal rather than 0 / 0.
            for (int c = 0; c < H; ++c) {
                const float count = float(found_verts[c].size());
                if (count == 0.0f) {
                    if ((F && useAvg) || (G && !wasSculpting)) av_nrml[c] = Vector3::zero;
                    continue;
                }
                if (F && useAvg) av_nrml[c] /= count;
                if (G && !wasSculpting) av_nrml[c] = (av_nrml[c] / count).normalized();
            }
        }
        // In a pass with kept lists their number need not equal this sample's hits, so the
        // smallest of the three counts decides how many copies are applied.
        const std::size_t copies = std::min({found_verts.size(), std::size_t(std::max(0, H)), av_nrml.size()});
        const std::span<const std::vector<FoundVertex>> copyLists(found_verts.data(), copies);
        kernel.applySample(sample, copyLists, std::span<const Vector3>(av_nrml.data(), copies));

        lists.assign(copyLists.begin(), copyLists.end());
        unionOfLists(lists, index->marks(), sampleTouched);
        // Painting leaves positions as they are, so the grid stays valid without an update.
        if (!painting) index->updateGrid(vertices, sampleTouched);
        merged.clear();
        // set_union needs both inputs ascending and keeps a shared vertex once: {2, 5} and {5, 9}
        // give {2, 5, 9}.
        std::set_union(touched.begin(), touched.end(), sampleTouched.begin(), sampleTouched.end(),
                       std::back_inserter(merged));
        touched.swap(merged);
    }

    result.touched = std::move(touched);
    // Search and kernels alternate sample by sample here; their sum counts as kernel time.
    const auto refit = std::chrono::steady_clock::now();
    result.kernelsMs = std::chrono::duration<double, std::milli>(refit - begin).count();
    result.positionsChanged = !painting;
    if (result.positionsChanged) {
        const auto changed = index->moved(vertices, triangles, result.touched, normals);
        result.normalsChanged.assign(changed.begin(), changed.end());
    }
    result.normalsMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - refit).count();
    result.av_nrml = av_nrml;
    result.screen_point_delta = kernel.screen_point_delta();
    result.anchor_normals = kernel.anchor_normals();
    result.screenPoint_last = screenPoint;
    done = true;
}

}  // namespace morvane
