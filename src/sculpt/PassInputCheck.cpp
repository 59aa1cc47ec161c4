/*
 * Checks a brush pass's input before the pass runs and returns the first mismatch as text, or an
 * empty string. It starts with the acceleration structures and the stroke samples, from which it
 * takes the largest copy count, then tests the per-vertex arrays and settings that the tool and
 * options call for. Later tests rely on earlier ones, such as the null test of the index before
 * its counts are read.
 */
#include "sculpt/PassInputCheck.h"

#include "sculpt/SculptIndex.h"

#include <cmath>

namespace morvane {

namespace {

// Builds messages such as "normals: 90 entries for 100", with the size found first and the size
// needed second.
std::string count(std::string_view what, std::size_t have, std::size_t need) {
    return std::string(what) + ": " + std::to_string(have) + " entries for " + std::to_string(need);
}

}  // namespace

std::string checkPassInput(const Sculpting_findverts::Params& p, bool sameCopyCount) {
    const std::size_t n = p.vertices.size();
    const int t = p.currentTool;
    if (!p.index) return "no acceleration structures for the working arrays";
    if (p.index->vertexCount() != n || p.index->triangleCount() != p.triangles.size() / 3)
        return "the acceleration structures were built for other arrays";
    if (p.strokes.empty()) return "no stroke sample";
    std::size_t copies = 0;
    for (const Sculpter::stroke& s : p.strokes) {
        // A negative hit count is taken as zero copies. Positions must then match the count
        // exactly, while the other sample arrays may be longer.
        const std::size_t h = std::size_t(std::max(0, s.hitsCount));
        if (h != s.brushPosition.size()) return count("sample positions", s.brushPosition.size(), h);
        if (s.brushForward.size() < h) return count("sample forwards", s.brushForward.size(), h);
        if (s.brushRotation.size() < h) return count("sample rotations", s.brushRotation.size(), h);
        if (s.brush_dir.size() < h) return count("sample directions", s.brush_dir.size(), h);
        // The first sample is exempt because copies is still 0 there. Samples with 3 and then 2
        // copies are refused when sameCopyCount is set; otherwise copies ends as 3.
        if (sameCopyCount && &s != &p.strokes.front() && h != copies)
            return "the samples of one pass carry different copy counts";
        copies = std::max(copies, h);
    }
    if (p.normals.size() != n) return count("normals", p.normals.size(), n);
    if (p.meshColors.size() != n) return count("colours", p.meshColors.size(), n);
    // Arrays that only some tools read are demanded only for those tools, so callers may leave
    // them empty otherwise. A tool added to a worker that reads such an array needs its number
    // here as well.
    const bool readsOld = t == 3 || t == 4 || t == 9 || t == 20 || t == 21 || t == 22;
    if (readsOld && !p.painting && p.oldverts.size() != n) return count("stroke-start positions", p.oldverts.size(), n);
    const bool dragKinds = t == 20 || t == 21 || t == 22 || p.drag_scale || p.drag_dot || p.line_brush;
    // Unlike the stroke-start positions, these normals are required while painting too.
    if ((p.backFaceCulling || dragKinds) && p.oldnormals.size() != n)
        return count("stroke-start normals", p.oldnormals.size(), n);
    // paint_gloss_metal gates both layers. Beneath it, either the brush's own switch or, for tool
    // 20, the map's switch makes the array necessary.
    if (p.paint_gloss_metal && (p.paint_gloss || (t == 20 && p.vdm_paint_gloss)) && p.glossiness.size() != n)
        return count("gloss", p.glossiness.size(), n);
    if (p.paint_gloss_metal && (p.paint_metal || (t == 20 && p.vdm_paint_metal)) && p.metalness.size() != n)
        return count("metalness", p.metalness.size(), n);
    // Any auto_smooth above zero needs the neighbour table whatever the tool, but painting lifts
    // the requirement.
    const bool readsNeighbours = p.smoothing || t == 17 || t == 27 || p.auto_smooth > 0.0f;
    if (readsNeighbours && !p.painting) {
        if (!p.nears) return "no neighbour table";
        if (p.nears->count.size() != n || p.nears->indexs.size() != n)
            return count("neighbour table", p.nears->count.size(), n);
    }
    // Anchors and, below, copy rotations are held per copy, so they are measured against the
    // largest copy count and not the vertex count.
    if ((t == 5 || t == 6) && p.BrushSculptPosition.size() < copies)
        return count("stroke anchors", p.BrushSculptPosition.size(), copies);
    if (p.useAlpha && p.reversed.size() < copies) return count("copy rotations", p.reversed.size(), copies);
    if (p.useAlpha && (!p.BrushesAlphas || !p.BrushesAlphas->valid())) return "the brush alpha has no grid";
    if (p.is_radial && p.radial_count < 1) return "a radial copy count below 1";
    // A single copy needs no axis, so selectedSymmetry may then hold any value.
    if (copies > 1 && (t == 3 || t == 11) && (p.selectedSymmetry < 0 || p.selectedSymmetry > 2))
        return "copies without a symmetry axis";
    if (t == 20 && !p.selected_vdm_map) return "no displacement map for the stamp";
    if (p.use_locked_verts && (!p.locked_verts || p.locked_verts->size() < n))
        return count("locked flags", p.locked_verts ? p.locked_verts->size() : 0, n);
    // The condition is written as a negation so that NaN, which fails every comparison, is refused
    // along with zero, negative and infinite scales.
    if ((t == 20 || t == 22 || p.drag_scale) && !(p.zoomscale2 > 0.0f && std::isfinite(p.zoomscale2)))
        return "a drag brush needs a positive screen scale";
    return {};
}

}  // namespace morvane
