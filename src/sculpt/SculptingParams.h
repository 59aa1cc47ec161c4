#pragma once
// The input of one brush pass (Sculpting_findverts::Params), filled by the brush engine on the
// main thread. The arrays are views of the engine's working arrays: the pass reads them and
// writes positions, colours, gloss, metalness and the stroke-start snapshot in place. Everything
// else is a copy of the engine's state at the time of filling, so a worker never reads a field
// the main thread owns. ThreadSculpt has the same fields.

#include "core/Objects.h"
#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "sculpt/BrushAlphaGrid.h"
#include "sculpt/DisplacementStampMap.h"
#include "sculpt/SculpterStroke.h"
#include "sculpt/Sculpting_findverts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace morvane {

class CurveSnapshot;
class SculptIndex;

struct Sculpting_findverts::Params {
    /// Tool index t of the kernel table.
    int currentTool = 0;
    /// Screen position (pixels) of the stroke's anchor touch.
    Vector3 firsthit_position;
    /// Touch position (pixels) when the pass was filled.
    Vector3 inputPosition;
    /// Working positions (changed in place) and normals, object frame. The normals are read
    /// during the pass and recomputed around the moved vertices at its end.
    std::span<Vector3> vertices;
    std::span<Vector3> normals;
    /// The object node's local scale and world rotation.
    Vector3 hitTransformScale = Vector3::one;
    Quaternion hitTransformRot;
    /// Stroke-start snapshots of positions (some kernels write it) and normals.
    std::span<Vector3> oldverts;
    std::span<const Vector3> oldnormals;
    /// Per copy: the inverse of the first sample's brush rotation.
    std::span<const Quaternion> reversed;
    /// The samples of this pass, oldest first.
    std::span<const Sculpter::stroke> strokes;
    /// Pass strength and the unscaled strength setting.
    float strength = 0.0f;
    float strength_real = 0.0f;
    bool isInvert = false;
    Quaternion mainCamRot;
    /// Screen-to-object scale factors.
    float zoomscale = 1.0f;
    float zoomscale2 = 1.0f;
    /// The stroke is past its first pass.
    bool wasSculpting = false;
    bool drag_dot = false;
    float strength_multiplier = 1.0f;
    /// The selected brush alpha, read when useAlpha is set.
    std::shared_ptr<const BrushAlphaGrid> BrushesAlphas;
    bool smoothing = false;
    /// Paint only: positions never change.
    bool painting = false;
    bool masking = false;
    /// Automatic smoothing amount; above 0 (and not smoothing) a second, smoothing pass runs.
    float auto_smooth = 0.0f;
    /// Sculpting also paints.
    bool sculpt_paint = false;
    /// The displacement stamp paints the map's colours (instead of the paint step).
    bool vdm_paint = false;
    /// Working colours with the mask in alpha, changed in place.
    std::span<Color> meshColors;
    /// Working gloss and metalness, changed in place (needed only when they are painted).
    std::span<float> glossiness;
    std::span<float> metalness;
    Color paintColor = Color::white;
    /// The object shows gloss and metalness (a standard material).
    bool paint_gloss_metal = false;
    float glossiness_value = 0.0f;
    float metalness_value = 0.0f;
    bool paint_color = false;
    bool paint_gloss = false;
    bool paint_metal = false;
    /// Adjacent triangles of every vertex; read by the smoothing kernels and the colour blur.
    const ObjectsManager::Objects::VerticesNeighbors* nears = nullptr;
    std::span<const std::uint32_t> triangles;
    /// Brush normal = average of the vertex normals (otherwise the copy's facing direction).
    bool useAvg = true;
    bool useAlpha = false;
    /// The tool keeps its first vertex set / its first normal for the whole stroke.
    bool firstverts = false;
    bool firstnorm = false;
    /// The falloff curve; none is linear (the weight itself).
    std::shared_ptr<const CurveSnapshot> bezier_falloff;
    /// Per copy: the stroke's anchor, object frame.
    std::span<const Vector3> BrushSculptPosition;
    /// Per copy: the brush normal at the anchor (into the surface), once the stroke's first pass
    /// found it; empty before. The plane tools keep their plane through the whole stroke with it.
    std::span<const Vector3> BrushSculptNormal;
    /// Profile curve of tool 8; none is linear.
    std::shared_ptr<const CurveSnapshot> ac;
    /// Skip vertices facing away from the brush.
    bool backFaceCulling = false;
    bool is_radial = false;
    int radial_count = 1;
    /// Symmetry axes and the selected one (0 x, 1 y, 2 z; -1 none).
    std::array<Vector3, 3> symetryDirs{Vector3::right, Vector3::up, Vector3::forward};
    int selectedSymmetry = -1;
    /// Map of the displacement stamp (tool 20).
    std::shared_ptr<const DisplacementStampMap> selected_vdm_map;
    /// Skip vertices that are not fully unmasked.
    bool mask_hidden = false;
    bool drag_scale = false;
    bool line_brush = false;

    // Copies of the engine's own state, for the snake-hook kernel and the single job's end.
    Vector3 screenPoint;
    Vector3 screenPoint_last;

    // Options of the displacement stamp that the single job honours.
    bool vdm_paint_color = false;
    bool vdm_paint_gloss = false;
    bool vdm_paint_metal = false;
    bool blend_colors = false;

    /// Locked vertices (a displacement plane's border) are never found.
    bool use_locked_verts = false;
    const std::vector<bool>* locked_verts = nullptr;

    /// The acceleration structures of these working arrays (built by the engine for its mesh);
    /// at its end the pass refits them and recomputes the normals around what it moved.
    SculptIndex* index = nullptr;
};

}  // namespace morvane
