// Stroke capture: once per frame, the touch becomes stroke records for the brush pass.

#include "core/GeneratorsServices.h"
#include "core/Inputs.h"
#include "core/MeshOpsServices.h"
#include "core/Message.h"
#include "core/Mode.h"
#include "core/Objects.h"
#include "core/SculptingServices.h"
#include "platform/base/Random.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/Node.h"
#include "sculpt/GestureGates.h"
#include "sculpt/Raycasting.h"
#include "sculpt/SculptIndex.h"
#include "sculpt/Sculpter.h"
#include "sculpt/SculpterStroke.h"
#include "sculpt/SculpterWidgets.h"
#include "sculpt/StrokeSamples.h"
#include "sculpt/SymmetryCopies.h"
#include "ui/ShowMenu.h"
#include "ui/UILineRenderer.h"
#include "ui/uiCanvas.h"
#include "viewport/Cam.h"
#include "viewport/Navigation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace morvane {

using namespace sculpter_widgets;


// Turns the current touch into stroke records by passing it through a chain of early returns, so a
// later step can rely on what the earlier ones set up. The hit is found and filtered in object
// space, moved to world space for the path and the sampling, and each sample goes back to object
// space for its record. Sculpting separates the first frame of a stroke from the later ones and is
// read several times before step 10 sets it. Records pile up in strokes, and UpdateSculpting is
// called whenever some are waiting. The lazy-line helpers draw the filter's lag and depend on the
// hitTransform set here.
void Sculpter::capture() {
    // 1. Only sculpt brushes, and the mask and trim tools outside their shape modes.
    const sculptToolsSelection::tool* T = brushTool();
    if (!T) return;

    // 2. The finger lifted after a pass: the stroke ends.
    if (!Inputs::hold && (strokes.empty() || moving) && wasSculpting && !jobOn && mesh) {
        endStroke();
        return;
    }

    // 3. Frame set-up.
    sculptPosition = Inputs::positon;
    // Must stay below step 2: with records still in strokes, the stroke end needs moving to be
    // true on the frame where the finger is up.
    if (moving && !Inputs::hold) moving = false;
    if (Inputs::up) first_hit_on_mesh = false;
    ObjectsManager::Objects* obj = ObjectsManager::dis ? ObjectsManager::dis->currentObject : nullptr;
    Node* node = obj ? obj->node.get() : nullptr;
    if (!node || !node->activeInHierarchy()) return;
    // A selection or mesh change that did not reach setCurrentObject must not leave the brush
    // editing another object's arrays.
    if (obj != object_ || obj->mesh != mesh) setCurrentObject();
    hitTransform = NodeHandle(node);
    const Vector3 P = node->transform().position();
    const Quaternion R = node->transform().rotation();
    // World to object space is Rinv * (x - P) and back is R * x + P throughout; the node's scale
    // takes no part.
    const Quaternion Rinv = Quaternion::Inverse(R);

    symetryDirs = {Vector3::right, Vector3::up, Vector3::forward};
    if (selected(groupe_symmetry_axis_local_world, 1))
        for (Vector3& d : symetryDirs) d = Rinv * d;
    const bool radialOn = isOn(toggle_use_radial);
    const Handle<Ue_button_group>& G = radialOn ? groupe_symmetry_axis_radial : groupe_symmetry_axis;
    selectedSymmetry = -1;
    // With several buttons selected the last one wins; with none the index stays -1, which turns S
    // off and leaves one copy.
    for (int i = 0; i < 3; ++i)
        if (selected(G, i)) selectedSymmetry = i;
    const bool S = isOn(toggle_use_symmetry) && selectedSymmetry >= 0;

    // The three path lists are emptied together, so the next touch cannot be joined by samples to
    // the end of the previous one.
    if (!Inputs::hold) {
        br_strokes.clear();
        br_strokes_real.clear();
        br_strokes_real_size.clear();
        Sculpting = false;
    }

    // 4. Input gates.
    if (gestureTaken(isOn(sculpt_with_stylus_only))) {
        Sculpting = false;
        return;
    }

    // 5. Keep-first-vertices tools and drag scale re-run the records of the first touch.
    if ((T->firstVerts || drag_scale) && !strokes.empty()) {
        Sculpting = true;
        jobOn = true;
        UpdateSculpting();
        return;
    }

    // 6. The ray and this frame's brush type.
    const Camera* cam = mainCam.get();
    if (!cam) return;
    const Ray ray = cam->screenPointToRay(sculptPosition);
    // The working arrays are in object space, so the ray is brought to them instead of
    // transforming every vertex.
    const Vector3 origin = Rinv * (ray.origin - P);
    const Vector3 dir = Rinv * ray.direction;
    for (Vector3& d : symetryDirs) d = Rinv * d;
    drag_dot = selected(groupe_brush_type, 1) && T->support_drag_dot;
    // The stamp and drag inflate size themselves by the drag from the touch point: a spaced
    // stroke renews that point with every sample, so it would never grow. They always drag.
    drag_scale = (selected(groupe_brush_type, 2) || toolIndex() == 20 || toolIndex() == 22) && T->support_drag_scale;
    line_brush = selected(groupe_brush_type, 4) && T->support_line;
    const bool E3 = selected(groupe_brush_type, 3);

    // 7. The hit.
    if (!obj->active) {
        Sculpting = false;
        return;
    }
    if (!arraysReady(true)) return;
    const bool N = !isOn(toggle_accumulate) && T->support_no_accumulate;
    const bool fromStart = line_brush || N;
    // Has to follow arraysReady, which may have just loaded vertices. The copy is renewed each
    // frame until a stroke runs, then stays frozen as the surface from before the stroke.
    if (fromStart && !Sculpting) {
        init_verts = vertices;
        init_norms = normals;
    }
    Raycasting::RayHit hit;
    const auto castStart = std::chrono::steady_clock::now();
    // Casting on the frozen copy keeps the hit from riding up on what this stroke has already
    // raised. That call gets no tree, because the index follows the moved vertices and would not
    // match init_verts.
    const bool got =
        fromStart ? Raycasting::cast(*obj, origin, dir, init_verts, init_norms, triangles, cols, hit)
                  : Raycasting::cast(*obj, origin, dir, vertices, normals, triangles, cols, hit, &run_.index->tree());
    frameTimes.cast = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - castStart).count();
    Vector3 point = hit.point;
    // Kept in object space until the finger lifts; its depth stands in for the surface when the
    // finger slides off the mesh.
    if (got && !first_hit_on_mesh) {
        first_mesh_hit_pos = screenPoint_last = point;
        first_hit_on_mesh = true;
    }
    // A touch that has hit once keeps giving points off the mesh, while one that began beside it
    // gives none until it first hits.
    const bool hasPoint = got || first_hit_on_mesh;
    if (hasPoint && (!got || T->id == "snake_hook")) {
        // The finger at the depth of the touch's first hit.
        const Vector3 W = R * first_mesh_hit_pos + P;
        const float d = Vector3::Distance(cam->node().transform().position(), W);
        screenPoint = Rinv * (cam->screenToWorldPoint({sculptPosition.x, sculptPosition.y, d}) - P);
        point = screenPoint;
    }
    // Until a stroke runs, the lazy point sits on the finger, so a new stroke does not trail in
    // from where the last one ended.
    if (!Sculpting) lazy_pos = point;
    if (T->uses_lazy_stroke && isOn(toggle_lazy_stroke)) {
        const float follow = std::clamp(parsed(toggle_lazy_stroke_smooth), 0.0f, 1.0f);
        lazy_pos = lazyStep(lazy_pos, point, valueOf(slider_lazy_stroke_value), follow);
        update_lazy_line(lazy_pos, point);
        point = lazy_pos;
    }
    if (!hasPoint) {
        if (br_hit) {
            br_hit = false;
            br_strokes.clear();
            br_strokes_real.clear();
            br_strokes_real_size.clear();
        }
        return;
    }

    // 8. Anchor and copies.
    if (T->id == "vdm" && !(vdm_current_map && vdm_current_map())) {
        Message("VDM", "@no_vdm_selected", Message::type::yes_no, "@select", "@cancel", Message::icon::none,
                [this] { ShowMenu::show(menu_vdm.get()); });
        Sculpting = false;
        return;
    }
    const Vector3 H = R * point + P;
    const Vector3 Hs = cam->worldToScreenPoint(H);
    br_hit = true;
    const int K = int(valueOf(slider_radial_count, 1.0f));
    // Copies include the original: 1 without symmetry, 2 for a mirror, and the slider's count for
    // radial, so 6 gives 6 and 0 is raised to 1.
    const int C = S ? std::max(1, radialOn ? K : 2) : 1;
    // R cancels the Rinv of step 6. The result is the plain axis, or Rinv * axis when button 1 had
    // already turned it, which is that world axis seen from object space, where symmetryCopies
    // gets its points.
    const Vector3 n = selectedSymmetry >= 0 ? R * symetryDirs[std::size_t(selectedSymmetry)] : Vector3::zero;
    const bool worldMode = !selected(groupe_symmetry_axis_local_world, 0);
    const bool radialCopies = radialOn && C >= 2;
    // A new stroke anchors at its hit. After that a line stays anchored at its start, the drag
    // modes move the anchor to the current hit, and other brushes keep the one they have.
    bool anchor = true;
    Vector3 A = H;
    if (Sculpting) {
        if (line_brush)
            A = newPosFirstReal;
        else if (!(drag_dot || drag_scale))
            anchor = false;
    }
    if (anchor) {
        BrushSculptPosition = symmetryCopies(Rinv * (A - P), n, C, radialCopies, worldMode, P);
        BrushSculptNormal.clear();  // the next pass measures it at the new anchor
    }

    // 9. Radius.
    worldSculptPosition = H;
    const float r = brushRadius;
    float d = r;
    // Ties the radius to the view, so the brush covers the same share of the screen at any
    // distance. With scale 1, a 90 degree field of view and a hit 3 units away, tan(45) * 3 gives
    // 3; at 6 units it gives 6.
    if (selected(groupe_brush_size, 0)) {
        const float scale = uiCanvas::getScaleBrush() * cam->aspect() * (r * 0.5f);
        d = cam->orthographic ? scale * cam->orthographicSize
                              : scale * std::tan(cam->fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f) *
                                    Vector3::Distance(H, cam->node().transform().position());
    }
    const float pressureSize = isOn(toggle_use_stylus_pressure_with_size) ? Inputs::pressure : 1.0f;
    // The floor keeps a stylus pressure of 0 from producing an empty brush and a zero-sized step.
    br_size = std::max(d * (T->use_pressure_size ? pressureSize : 1.0f), 0.01f);

    // 10. Path points.
    auto record = [this](Vector3 screen, Vector3 world, float size) {
        br_strokes.push_back(screen);
        br_strokes_real.push_back(world);
        br_strokes_real_size.push_back(size);
    };
    const bool single = T->firstVerts || drag_scale || E3;
    // These tools record the point here and again below, so the path has two entries on the very
    // first frame and a record is made without any movement.
    if (!line_brush && single) record(Hs, H, br_size);
    // Must run before Sculpting is set below, or the line brush would lose its fixed start point
    // and size.
    if (!Sculpting) {
        newPosFirst = Hs;
        newPosFirstReal = H;
        brSizeFirst = br_size;
    }
    // The start is added again each frame so that it is the entry just before the finger's, and
    // the samples span the whole line. Resetting the roll gives the samples the same angles each
    // time: with the slider at 15 they are 15, 30, 45.
    if (line_brush) {
        roll_value = 0.0f;
        record(newPosFirst, newPosFirstReal, brSizeFirst);
    }
    Sculpting = true;
    // The first point of a spaced stroke only opens the path; no record is made until the finger
    // has moved further than one step.
    if (br_strokes_real.empty() && !single) {
        record(Hs, H, br_size);
        return;
    }
    // The slider is a percentage, so 25 becomes 0.25.
    const float spacing = drag_dot ? 0.02f : valueOf(slider_spacing) / 100.0f;
    const float step = sampleStep(br_size, spacing);
    const float D = Vector3::Distance(H, br_strokes_real.back());
    if (!(D > step || single)) return;
    record(Hs, H, br_size);
    // For a spaced stroke this leaves the last two points: a, b plus c becomes b, c, and the next
    // samples run from b to c.
    if (br_strokes.size() > 2) br_strokes.erase(br_strokes.begin());
    if (br_strokes_real.size() > 2) {
        br_strokes_real.erase(br_strokes_real.begin());
        br_strokes_real_size.erase(br_strokes_real_size.begin());
    }

    // 11. Samples.
    const std::size_t L = br_strokes_real.size() - 1;
    // The test for 0 protects the unsigned subtraction, which would otherwise wrap to a huge
    // index.
    const std::size_t Pv = E3 || L == 0 ? L : L - 1;
    const std::vector<Vector3> samples = T->firstVerts || drag_scale
                                             ? std::vector<Vector3>{br_strokes_real[L]}
                                             : strokeSamples(br_strokes_real[Pv], br_strokes_real[L], step, D, E3);

    // 12. The sample frame: facing the orbit pivot, up along the finger's move on screen.
    const Transform& camT = cam->node().transform();
    const Transform* pivot = camT.parent();
    const Vector3 f = pivot ? (pivot->position() - camT.position()).normalized() : Vector3::zero;
    const Vector3 u = camT.rotation() * (br_strokes[std::min(L, br_strokes.size() - 1)] -
                                         br_strokes[std::min(Pv, br_strokes.size() - 1)]);
    const Quaternion Q = Quaternion::LookRotation(f, u);

    // 13. One record per sample.
    for (const Vector3& sample : samples) {
        std::array<float, 2> roll{0.0f, 0.0f};
        if (selected(groupe_brush_rotation, 1)) {
            roll = {float(Random::shared().range(0, 360)), 0.0f};
        } else if (selected(groupe_brush_rotation, 2)) {
            // Accumulates over the samples, with the opposite sign in the second entry: a slider
            // value of 10 gives 10, -10, then 20, -20.
            roll_value += valueOf(slider_roll);
            roll = {roll_value, -roll_value};
        }
        const Vector3 p = Rinv * (sample - P);
        // Entry 0 is the original and entries 1 to C - 1 are its copies, in the same order in all
        // four lists. The loop therefore starts at 1 and leaves copies[0] unused.
        std::vector<Vector3> positions{p}, forwards{f}, dirs{u};
        std::vector<Quaternion> rotations{Q};
        const std::vector<Vector3> copies = symmetryCopies(p, n, C, radialCopies, worldMode, P);
        for (int i = 1; i < C; ++i) {
            Vector3 fi, ui;
            if (radialCopies) {
                const Quaternion q = radialTurn(n, i, C);
                fi = q * f;
                ui = q * u;
            } else {
                fi = Vector3::Reflect(f, n);
                ui = Vector3::Reflect(u, n);
            }
            positions.push_back(copies[std::size_t(i)]);
            forwards.push_back(fi);
            dirs.push_back(ui);
            rotations.push_back(Quaternion::LookRotation(fi, ui));
        }
        // The first record sets moving, so a keep-first-vertices tool gets one record per touch.
        if (T->firstVerts && moving) continue;
        firsthit_position = Inputs::positon;
        moving = true;
        const float pressureStrength = isOn(toggle_use_stylus_pressure_with_strength) ? Inputs::pressure : 1.0f;
        stroke s({Raycasting::RayHit{}}, firstHit, C, std::move(positions), std::move(forwards), std::move(rotations),
                 true, T->use_pressure_strength ? pressureStrength : 1.0f, {});
        s.br_size = br_size;
        s.brush_addrotation = roll;
        s.brush_dir = std::move(dirs);
        strokes.push_back(std::move(s));
    }

    // 14. Hand-off.
    if (!strokes.empty()) {
        Sculpting = true;
        // Raised before the pass starts; while it is set, step 2 does not end the stroke.
        jobOn = true;
        UpdateSculpting();
    }
}

// Takes both points in object space, projects them to pixels and divides by the canvas scale:
// pixel 300 at scale 2 lands at 150. Without a line, camera or hit node it does nothing.
void Sculpter::update_lazy_line(Vector3 v1, Vector3 v2) {
    UILineRenderer* line = lazy_line.get();
    const Camera* cam = mainCam.get();
    const Node* node = hitTransform.get();
    if (!line || !cam || !node) return;
    const float scale = uiCanvas::getScale().y;
    auto toCanvas = [&](Vector3 v) {
        const Vector3 s = cam->worldToScreenPoint(node->transform().rotation() * v + node->transform().position());
        return Vector2(s.x / scale, s.y / scale);
    };
    line->Points_ = {toCanvas(v1), toCanvas(v2)};
    line->node().setActive(true);
    line->SetAllDirty();
}

// Leaves the points in place; the next update_lazy_line replaces them and shows the line again.
void Sculpter::hide_lazy_line() {
    if (UILineRenderer* line = lazy_line.get()) line->node().setActive(false);
}

}  // namespace morvane
