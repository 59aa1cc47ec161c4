// The brush pass over the queued stroke records, its write-back, and the stroke end.

#include "core/CallHook.h"
#include "core/Inputs.h"
#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "core/SculptingServices.h"
#include "platform/base/Log.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Node.h"
#include "sculpt/BrushTracks.h"
#include "sculpt/SculptIndex.h"
#include "sculpt/brushSelection.h"
#include "sculpt/Sculpter.h"
#include "sculpt/SculpterStroke.h"
#include "sculpt/SculpterWidgets.h"
#include "sculpt/SculptingParams.h"
#include "sculpt/Sculpting_findverts.h"
#include "sculpt/StrokeStrength.h"
#include "sculpt/ThreadSculpt.h"
#include "ui/UILineRenderer.h"
#include "ui/Ue_bezier.h"
#include "ui/uiCanvas.h"
#include "viewport/Cam.h"

#include <algorithm>
#include <chrono>

namespace morvane {

using namespace sculpter_widgets;

namespace {

using Objects = ObjectsManager::Objects;

// The modes that re-apply the whole effect to the stroke-start state every pass.
bool restarts(int t, bool dragDot, bool dragScale, bool line) {
    // beginPass and runPass both ask this, so a pass that restarts always has a snapshot from the
    // stroke's first pass to restart from.
    return t == 20 || t == 22 || dragDot || dragScale || line;
}

// With the global material switched on, its type decides for every object and the object's own
// materialType is ignored. Without an ObjectsManager the object's own type counts.
bool standardMaterial(const Objects& obj) {
    const ObjectsManager* m = ObjectsManager::dis;
    const auto type = m && m->toggle_use_global_material ? m->global_material_type : obj.materialType;
    return type == ObjectsManager::MaterialType::standard;
}

}  // namespace

// Chooses between the two pass variants. The checks here cover the whole pass: the methods below
// dereference the tool, object_, mesh and run_.index and read strokes.front() without testing them
// again.
void Sculpter::UpdateSculpting() {
    const sculptToolsSelection::tool* T = currentTool();
    if (!T || !object_ || !mesh || !run_.index || strokes.empty()) {
        jobOn = false;
        return;
    }
    // Drag-dot, drag-scale and line brushes and tools that keep their first vertices go to the
    // single variant. The instance is tested because runPass dereferences it when threaded.
    const bool threaded = isOn(toggle_use_multithreaded) && !drag_dot && !drag_scale && !line_brush &&
                          T->support_threading && !T->firstVerts && Sculpting_findverts::instance;
    if (threaded)
        UpdateSculptingMuli();
    else
        UpdateSculptingSingle();
}

// Gathers the engine's state for one pass. The gloss and metal fields are filled only when gm is
// set, and the zoom scales only with a camera; otherwise they keep what p already held, so p
// should arrive freshly reset.
void Sculpter::fillParams(Sculpting_findverts::Params& p, bool gm, std::vector<float>& gloss,
                          std::vector<float>& metal) {
    const sculptToolsSelection::tool& T = *currentTool();
    const int t = toolIndex();
    const Camera* cam = mainCam.get();
    const Node* node = object_->node.get();
    p.currentTool = t;
    p.vertices = vertices;
    p.normals = normals;
    p.triangles = triangles;
    p.meshColors = colors;
    p.oldverts = oldVerts;
    p.oldnormals = oldnormals;
    p.nears = nears;
    p.strokes = strokes;
    p.reversed = run_.reversed;
    // The first argument turns the strength adjustment off for drag-dot, drag-scale and tool 22
    // even when its toggle is on. strength_real below keeps the unadjusted value.
    p.strength = passStrength(isOn(toggle_adjustStrength) && !drag_dot && !drag_scale && t != 22,
                              selected(groupe_brush_type, 3), valueOf(slider_spacing), strength);
    p.strength_real = strength;
    p.strength_multiplier = valueOf(slider_strength_multiplier, 1.0f);
    p.isInvert = isInvert;
    p.auto_smooth = T.support_auto_smooth ? parsed(edittext_auto_smooth) : 0.0f;
    p.ac = ac;
    if (const Ue_bezier* curve = bezier_falloff.get()) p.bezier_falloff = curve->snapshot();
    if (const brushSelection* alphas = brushSelection::instance) {
        // Index 0 in the alpha palette means that no alpha is used.
        p.useAlpha = alphas->selcted_index != 0;
        if (alphas->selectedBrush) p.BrushesAlphas = alphas->selectedBrush->values;
    }
    p.useAvg = selected(groupe_brush_surface, 0);
    p.backFaceCulling = isOn(toggle_backface_masking);
    p.mask_hidden = Cam::hide_mask;
    p.firstverts = T.firstVerts;
    p.firstnorm = T.firstNormal;
    p.wasSculpting = wasSculpting;
    p.drag_dot = drag_dot;
    p.drag_scale = drag_scale;
    p.line_brush = line_brush;
    p.firsthit_position = firsthit_position;
    p.inputPosition = Inputs::positon;
    p.mainCamRot = mainCamRot;
    p.BrushSculptPosition = BrushSculptPosition;
    p.BrushSculptNormal = BrushSculptNormal;
    if (cam) {
        // The factor is the number of pixels one world unit covers at the sculpter's position. At
        // 100 pixels per unit this gives 2 / 100 = 0.02, so it shrinks as the view zooms in.
        p.zoomscale = 2.0f / get_scale_factor(transform().position(), *cam);
        p.zoomscale2 = get_scale_factor2(*cam);
    }
    p.selected_vdm_map = vdm_current_map ? vdm_current_map() : nullptr;
    p.paintColor = paintColor;
    p.paint_gloss_metal = gm;
    p.sculpt_paint = isOn(toggle_sculpt_paint);
    if (gm) {
        p.glossiness_value = valueOf(slider_glossiness);
        p.metalness_value = valueOf(slider_metalness);
        p.paint_gloss = isOn(checkBox_glossiness);
        p.paint_metal = isOn(checkBox_metalness);
        p.paint_color = isOn(checkBox_color);
        p.glossiness = gloss;
        p.metalness = metal;
    }
    p.masking = t == maskIndex();
    // A finger smooths with whatever tool is selected when its toggle is on. The touch count is
    // tested first because Touches[0] is read straight after.
    p.smoothing = t == smoothIndex() || (isOn(toggle_finger_smooths) && Inputs::touchCount >= 1 &&
                                         Inputs::Touches[0].type == Inputs::Touch::Type::finger);
    p.hitTransformRot = node->transform().rotation();
    p.hitTransformScale = node->transform().localScale();
    p.symetryDirs = symetryDirs;
    p.selectedSymmetry = selectedSymmetry;
    p.is_radial = isOn(toggle_use_radial);
    p.radial_count = int(valueOf(slider_radial_count, 1.0f));
    p.screenPoint = screenPoint;
    p.screenPoint_last = screenPoint_last;
    p.index = run_.index.get();
}

// Prepares what a pass needs before any vertex moves. wasSculpting is still false only on the
// first pass of a stroke, as runPass sets it and endStroke clears it, so the snapshots below are
// taken once and hold the stroke-start state.
void Sculpter::beginPass() {
    const sculptToolsSelection::tool& T = *currentTool();
    const int t = toolIndex();
    UpdatingSculpting = true;
    if (const Camera* cam = mainCam.get()) mainCamRot = cam->node().transform().rotation();
    const stroke& s0 = strokes.front();
    run_.reversed.clear();
    // One inverse rotation per mirror or radial copy, taken from the oldest queued sample.
    // hitsCount is the length of brushPosition, so brushRotation must be at least as long.
    for (int i = 0; i < s0.hitsCount; ++i)
        run_.reversed.push_back(Quaternion::Inverse(s0.brushRotation[std::size_t(i)]));

    const bool restart = restarts(t, drag_dot, drag_scale, line_brush);
    auto paintSnapshots = [&] {
        oldnormals = normals;
        oldcolors = colors;
        oldGloss = object_->glossiness;
        oldMetal = object_->metalness;
    };
    // Tool 21 and backface masking need the stroke-start state too, though they do not restart
    // from it by themselves.
    if (!wasSculpting && (t == 21 || isOn(toggle_backface_masking))) {
        oldVerts_ = vertices;
        oldVerts = oldVerts_;
        paintSnapshots();
        Log::info("cloning");
    }
    // The positions snapshot is also taken for the offset and stamp rows, which restart from it.
    if (T.firstVerts || restart) {
        // Later passes must not refill oldVerts_, because vertices already holds the earlier
        // passes' work by then. Only the assignment to oldVerts is repeated.
        if (!wasSculpting) oldVerts_ = vertices;
        oldVerts = oldVerts_;
    }
    if (!wasSculpting && restart) paintSnapshots();
    jobOn = true;
}

// Puts positions and colours back to the stroke start, and gloss and metal as well when gm is set.
// Normals are not copied from a snapshot: the index gets the list of changed vertices along with
// normals, and the vertices it returns are kept in run_.restored for writeBack to send to the
// mesh.
void Sculpter::restartFromStrokeStart(bool gm, std::vector<float>& gloss, std::vector<float>& metal) {
    vertices = oldVerts;
    colors = oldcolors;
    if (gm) {
        gloss = oldGloss;
        metal = oldMetal;
    }
    // Only what earlier passes of this stroke changed differs from the stroke start.
    run_.restarted = true;
    // On the first pass of a stroke the list is empty, so there is nothing to renew.
    if (!run_.list.empty()) {
        const auto renewed = run_.index->moved(vertices, triangles, run_.list, normals);
        run_.restored.assign(renewed.begin(), renewed.end());
    }
}

// Works out whether colour is applied, then runs the threaded pass. The three vdm channel choices
// are passed as false, since that branch of runPass does not read them.
void Sculpter::UpdateSculptingMuli() {
    beginPass();
    const int t = toolIndex();
    const auto map = vdm_current_map ? vdm_current_map() : nullptr;
    bool vdmPaint = false;
    bool applied = t == paintIndex() || t == 27;
    // Tool 20 paints here only if its map has colours; otherwise the sculpt-paint toggle below
    // decides.
    if (!applied && t == 20 && map && map->has_colors()) applied = vdmPaint = true;
    if (!applied) applied = isOn(toggle_sculpt_paint);
    runPass(true, applied, vdmPaint, false, false, false);
}

void Sculpter::UpdateSculptingSingle() {
    beginPass();
    const int t = toolIndex();
    const auto map = vdm_current_map ? vdm_current_map() : nullptr;
    bool applied = false, vdmPaint = false, vdmColor = false, vdmGloss = false, vdmMetal = false;
    if (t == paintIndex() || t == 27) {
        applied = true;
    } else if (t == 20 && map) {
        // With a map selected, its own channels decide and the sculpt-paint toggle is not asked. A
        // map with gloss but no colours, for example, sets applied to true and vdmPaint to false.
        applied = map->has_gloss() || map->has_metal() || map->has_colors();
        vdmPaint = map->has_colors();
        vdmColor = selected(button_Group_vdmApplyData, 0);
        vdmGloss = selected(button_Group_vdmApplyData, 1);
        vdmMetal = selected(button_Group_vdmApplyData, 2);
    } else {
        applied = isOn(toggle_sculpt_paint);
    }
    runPass(false, applied, vdmPaint, vdmColor, vdmGloss, vdmMetal);
}

// Carries out one pass in a fixed order: restore the stroke start if the mode restarts, fill the
// parameters, run the search and kernels, take over the results, then write them to the mesh.
// beginPass must have run first.
void Sculpter::runPass(bool threaded, bool applied, bool vdmPaint, bool vdmColor, bool vdmGloss, bool vdmMetal) {
    const sculptToolsSelection::tool& T = *currentTool();
    const int t = toolIndex();
    const bool gm = applied && standardMaterial(*object_);
    // The pass works with these copies; the object gets them back only after the pass, through the
    // moves further down.
    std::vector<float> gloss, metal;
    if (gm) {
        gloss = object_->glossiness;
        metal = object_->metalness;
    }
    // Both are per-pass state read by writeBack. Left over from an earlier pass, they would make
    // it send vertices that this pass did not touch.
    run_.restarted = false;
    run_.restored.clear();
    // This must come before fillParams, which takes vertices, colors, gloss and metal as they
    // stand at that moment.
    if (restarts(t, drag_dot, drag_scale, line_brush)) restartFromStrokeStart(gm, gloss, metal);

    BrushPassResult result;
    if (threaded) {
        Sculpting_findverts& finder = *Sculpting_findverts::instance;
        finder.apply_painting = applied;
        Sculpting_findverts::Params p;
        fillParams(p, gm, gloss, metal);
        p.painting = t == paintIndex();
        p.vdm_paint = vdmPaint;
        result = finder.find(p);
    } else {
        ThreadSculpt& job = *run_.job;
        // The job object outlives the pass, so its parameter part is reset first. Fields that
        // fillParams skips would otherwise keep the values of an earlier pass.
        static_cast<Sculpting_findverts::Params&>(job) = {};
        fillParams(job, gm, gloss, metal);
        job.painting = t == paintIndex();
        job.vdm_paint = vdmPaint;
        job.blend_colors = isOn(toggle_blend_colors);
        job.use_locked_verts = object_->object_type == ObjectsManager::Object_type::vdm_plane;
        job.locked_verts = &object_->locked_verts;
        job.vdm_paint_color = vdmColor;
        job.vdm_paint_gloss = vdmGloss;
        job.vdm_paint_metal = vdmMetal;
        job.endingIndex = vcount;
        // The two buffers are lent to the job for the pass. found_verts is taken back below, while
        // av_nrml is renewed from the result.
        job.found_verts = std::move(found_verts);
        job.av_nrml = std::move(av_nrml);
        // The worker is joined at once, so it runs on this thread; its search and kernels still
        // spread over the sculpt arena.
        job.pass();
        found_verts = std::move(job.found_verts);
        result = std::move(job.result);
        job.found_verts.clear();
        job.av_nrml.clear();
        if (result.screenPoint_last) screenPoint_last = *result.screenPoint_last;
    }
    frameTimes.search += result.searchMs;
    frameTimes.kernels += result.kernelsMs;
    frameTimes.normals += result.normalsMs;
    if (result.ok()) av_nrml = result.av_nrml;
    if (result.screen_point_delta) screen_point_delta = *result.screen_point_delta;
    if (!result.anchor_normals.empty()) BrushSculptNormal = result.anchor_normals;

    // Write back.
    if (T.show_brush_on_sculpt && BrushTracks::instance && !strokes.empty()) {
        // Uses the newest sample, so it has to run before the queue is cleared further down.
        const Transform& placed = object_->node->transform();
        BrushTracks::instance->draw(strokes.back().brushPosition, av_nrml, placed.rotation(), placed.localScale(),
                                    placed.position());
    }
    // The mask tool writes colours even when no paint is applied, because a vertex's mask is the
    // alpha of its colour.
    const bool colours = t == maskIndex() || applied;
    if (gm) {
        object_->glossiness = std::move(gloss);
        object_->metalness = std::move(metal);
        object_->update_gloss_metal();
    }
    // Tool 11 moves its reference point along with the pointer, so the next pass starts from where
    // this one ended instead of from the first hit.
    if (t == 11) {
        firsthit_position = Inputs::positon;
    }
    // From here on beginPass treats the stroke as running and leaves its snapshots alone.
    wasSculpting = true;
    UpdatingSculpting = false;
    jobOn = false;
    // Tools that keep their first vertices, and drag-scale, leave their samples queued, so the
    // next pass works from the same ones. For them endStroke empties the queue.
    if (!(T.firstVerts || drag_scale)) strokes.clear();
    const auto written = std::chrono::steady_clock::now();
    // A pass that did not succeed sends empty lists, and normals are sent only if positions
    // changed. writeBack still runs, so vertices put back by a restart reach the mesh.
    writeBack(result.ok() ? std::span<const std::uint32_t>(result.touched) : std::span<const std::uint32_t>(),
              result.positionsChanged ? std::span<const std::uint32_t>(result.normalsChanged)
                                      : std::span<const std::uint32_t>(),
              colours);
    frameTimes.writeBack +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - written).count();
    // Runs last, when the mesh already holds this pass's result.
    if (T.uses_dynamesh && readFlag(dynameshActive)) callHook(dynamesh);
}

// With 3 and 7 already listed, a change of {7, 9, 9} appends a single 9, and the subspan from
// index 2 hands just that 9 to the change set.
void Sculpter::markStroke(std::span<const std::uint32_t> changed) {
    // Each vertex once, in the list and in the undo recording's change set.
    const std::size_t before = run_.list.size();
    for (const std::uint32_t v : changed) {
        // Indices beyond the mark array are dropped, as are vertices marked earlier in the stroke.
        if (v >= run_.mark.size() || run_.mark[v]) continue;
        run_.mark[v] = 1;
        run_.list.push_back(v);
    }
    run_.changes.add(std::span<const std::uint32_t>(run_.list).subspan(before));
}

// Sends only the changed vertices to the mesh. The working arrays must already hold the final
// values, since everything is read from them.
void Sculpter::writeBack(std::span<const std::uint32_t> moved, std::span<const std::uint32_t> renormalled,
                         bool colours) {
    Mesh& m = *mesh;
    // Must come first: after a restart the list itself is what gets sent, and it has to include
    // this pass's vertices.
    markStroke(moved);
    // A restart changed every vertex of the stroke so far; otherwise only this pass's.
    const std::span<const std::uint32_t> changed = run_.restarted ? std::span<const std::uint32_t>(run_.list) : moved;
    // Packs the values at the listed indices side by side: for {4, 9}, gather[0] is source[4] and
    // gather[1] is source[9]. The returned span points into the buffer, so the next call with the
    // same buffer overwrites it.
    auto scatter = [](const auto& source, std::span<const std::uint32_t> at, auto& gather) {
        gather.resize(at.size());
        for (std::size_t i = 0; i < at.size(); ++i) gather[i] = source[at[i]];
        return std::span<const typename std::decay_t<decltype(gather)>::value_type>(gather);
    };
    m.setVertices(changed, scatter(vertices, changed, run_.gather));
    if (colours) m.setColors(changed, scatter(colors, changed, run_.gatherColours));
    if (normalsFresh_) {
        // A vertex may be in both lists. That does no harm, because both read the same entry of
        // normals.
        for (const auto list : {std::span<const std::uint32_t>(run_.restored), renormalled})
            m.setNormals(list, scatter(normals, list, run_.gather));
    } else {
        // Once per loaded mesh whose stored normals were not the area-weighted ones.
        m.recalculateNormals();
        // The working normals are replaced as a whole so that they equal the mesh's, which lets
        // later passes send single entries.
        normals.assign(m.normals().begin(), m.normals().end());
        normalsFresh_ = true;
    }
    RedrawRequest::render();
}

// Closes the stroke: renews what the passes left out, records the undo step from the collected
// changes, then resets the per-stroke state so that the next pass takes new snapshots.
void Sculpter::endStroke() {
    // The mesh already holds every position, normal and colour the passes wrote (the working
    // arrays equal it), so of updateMesh(true, true) only the bounds and the colours the ray cast
    // reads are left to renew.
    if (object_ && mesh) {
        mesh->recalculateBounds();
        const auto meshColours = mesh->colors();
        for (const std::uint32_t v : run_.list)
            if (v < meshColours.size() && v < cols.size()) cols[v] = meshColours[v];
    }
    if (object_) {
        // The record is given the stroke's change set by address, so run_.changes may be cleared
        // only afterwards.
        object_->newMeshData(0, false, "", false, &run_.changes);
        if (ObjectsManager::dis) ObjectsManager::dis->undoRedo(0);
    }
    wasSculpting = false;
    roll_value = 0.0f;
    Sculpting = false;
    first_hit_on_mesh = false;
    strokes.clear();
    run_.changes.clear();
    // Resets only the marks this stroke set, found through the list, which is why the list is
    // cleared after the loop.
    for (const std::uint32_t v : run_.list) run_.mark[v] = 0;
    run_.list.clear();
    hide_lazy_line();
    if (Sculpting_findverts::instance) Sculpting_findverts::instance->clear();
    if (BrushTracks::instance) BrushTracks::instance->hide();
    if (UILineRenderer* line = lazy_touch_line.get(); lazyTouch && line && line->node().activeSelf())
        line->node().setActive(false);
}

// Projects points one unit to either side along the camera's right axis and halves their distance.
// If they land at x = 300 and x = 500, the result is 200 * 0.5 = 100 pixels per unit.
float Sculpter::get_scale_factor(Vector3 from, const Camera& camera) {
    const Vector3 r = camera.node().transform().right();
    return Vector3::Distance(camera.worldToScreenPoint(from + r), camera.worldToScreenPoint(from - r)) * 0.5f;
}

float Sculpter::get_scale_factor2(const Camera& camera) {
    const Vector3 a = camera.worldToScreenPoint({1.0f, 0.0f, 0.0f});
    const Vector3 b = camera.screenToWorldPoint({-1.0f, 0.0f, 0.0f});
    return Vector3::Distance(a, b) * 0.5f;
}

}  // namespace morvane
