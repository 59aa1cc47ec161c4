#include "sculpt/Sculpter.h"

#include "sculpt/BrushTracks.h"

#include "core/Inputs.h"
#include "core/Manager.h"
#include "core/RedrawRequest.h"
#include "core/Objects.h"
#include "core/SculptingServices.h"
#include "core/Translator.h"
#include "platform/base/BackgroundRelease.h"
#include "platform/base/Log.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"
#include "platform/gfx/AreaWeightedNormals.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "sculpt/Raycasting.h"
#include "sculpt/SculptIndex.h"
#include "sculpt/SculpterStroke.h"
#include "sculpt/SculpterWidgets.h"
#include "sculpt/ThreadSculpt.h"
#include "ui/CheckBox.h"
#include "ui/GlobalColors.h"
#include "ui/Shape.h"
#include "ui/UILineRenderer.h"
#include "ui/Ue_bezier.h"
#include "viewport/Cam.h"

#include <chrono>
#include <cstring>

namespace morvane {

using namespace sculpter_widgets;

Sculpter::Runtime::Runtime() : job(std::make_unique<ThreadSculpt>()) {}
Sculpter::Runtime::Runtime(const Runtime&) : Runtime() {}
Sculpter::Runtime::~Runtime() = default;

Sculpter::Sculpter() { dis = this; }
Sculpter::Sculpter(const Sculpter& other) = default;

Sculpter::~Sculpter() {
    if (dis == this) dis = nullptr;
}

void Sculpter::remapReferences(const CloneMap& map) {
    for (auto* h : {&groupe_brush_type, &groupe_brush_size, &groupe_brush_rotation, &groupe_symmetry_axis,
                    &groupe_symmetry_axis_radial, &groupe_symmetry_axis_local_world, &groupe_brush_surface,
                    &button_Group_vdmApplyData})
        map.remap(*h);
    for (auto* h : {&slider_roll, &slider_spacing, &slider_lazy_stroke_value, &slider_radial_count,
                    &slider_strength_multiplier, &slider_glossiness, &slider_metalness, &rad2, &stg2, &rad, &stg})
        map.remap(*h);
    for (auto* h :
         {&toggle_lazy_stroke, &toggle_accumulate, &toggle_use_symmetry, &toggle_use_radial,
          &toggle_use_stylus_pressure_with_size, &toggle_use_stylus_pressure_with_strength, &sculpt_with_stylus_only,
          &toggle_use_multithreaded, &toggle_adjustStrength, &toggle_backface_masking, &toggle_sculpt_paint,
          &toggle_finger_smooths, &toggle_blend_colors, &toggle_subdivision_smooth, &toggle_subdivision_smooth_vdm})
        map.remap(*h);
    for (auto* h : {&checkBox_glossiness, &checkBox_metalness, &checkBox_color}) map.remap(*h);
    for (auto* h : {&smoothingBtn, &maskingBtn, &paintBtn, &maskOpsPanel, &menu_vdm, &axis}) map.remap(*h);
    for (auto& h : brushTracks) map.remap(h);
    map.remap(toggle_lazy_stroke_smooth);
    map.remap(edittext_auto_smooth);
    map.remap(bezier_falloff);
    map.remap(previewBrushTrack);
    map.remap(quickInvertBtn);
    map.remap(text_invert);
    map.remap(quickToolDisplay);
    map.remap(lazy_line);
    map.remap(lazy_touch_line);
    map.remap(mainCam);
}

void Sculpter::registerServices() {
    SculptingServices& s = SculptingServices::instance();
    s.setCurrentObject = [] {
        if (dis) dis->setCurrentObject();
    };
    s.Subdevide = [] {
        if (dis) dis->Subdevide();
    };
    s.updateMesh = [](bool update, bool nomrals) {
        if (dis) dis->updateMesh(update, nomrals);
    };
    s.setQuickToolDisplay = [](bool show, Node* btn) {
        if (dis) dis->setQuickToolDisplay(show, btn);
    };
    s.Sculpting = [] { return dis && dis->Sculpting; };
    Raycasting::registerService();
    Raycasting::hide_mask = [] { return Cam::hide_mask; };
}

void Sculpter::start() {
    dis = this;
    registerServices();
    if (MySlider_* r = rad2.get()) r->setValue_noInvoke(brushRadius);
    if (MySlider_* s = stg2.get()) s->setValue_noInvoke(strength);
    strokes.clear();
    lastStroke.clear();
    endInput();
    sculptPosition = Inputs::positon;
    setStrength();
    setRadius(false);
    endInput();
    if (const Node* a = axis.get()) worldSculptPosition = a->transform().position();
    if (BrushTracks* tracks = BrushTracks::instance) {
        // The world-size ring starts at the axis marker, hidden.
        tracks->set_world_brush_size(valueOf(rad2), worldSculptPosition, false);
        tracks->set_world_brush_strength(valueOf(stg2), worldSculptPosition, false);
        tracks->end_world_brush_change();
    }
    update_invert_text();
    translatorListener_ = Translator::onChange([this] { update_invert_text(); });
    themeListener_ = GlobalColors::addThemeListener([this] { update_ui(); });
}

void Sculpter::onDestroy() {
    if (translatorListener_ != 0) Translator::removeOnChange(translatorListener_);
    if (themeListener_ != 0) GlobalColors::removeThemeListener(themeListener_);
    translatorListener_ = themeListener_ = 0;
}

void Sculpter::update() {
    const auto begin = std::chrono::steady_clock::now();
    frameTimes = {};
    capture();
    const double total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    const FrameTimes& f = frameTimes;
    frameTimes.capture = total - (f.cast + f.search + f.kernels + f.writeBack + f.normals);
}

void Sculpter::setCurrentObject() {
    ObjectsManager::Objects* current = ObjectsManager::dis ? ObjectsManager::dis->currentObject : nullptr;
    if (!current || !current->node.get() || !current->mesh) {
        // Nothing to sculpt; the previous object's arrays are let go so that nothing edits a
        // record that may be gone.
        if (!current) {
            object_ = nullptr;
            mesh.reset();
            BackgroundRelease::take(std::move(run_.index));
        }
        return;
    }
    object_ = current;
    mesh = current->mesh;
    vcount = int(mesh->vertexCount());
    nears = &current->vertices_neighbors;
    BackgroundRelease::take(std::move(run_.index));  // the arrays are loaded with it, at the first stroke
    normalsFresh_ = false;
    run_.changes.clear();
    run_.list.clear();
    initialize_arrays();
    if (Manager::instance) Manager::instance->updateInfo();
}

bool Sculpter::loadArraysAndIndex() {
    if (!mesh) return false;
    const Mesh& m = *mesh;
    vcount = int(m.vertexCount());
    triangles.assign(m.indices().begin(), m.indices().end());
    vertices.assign(m.vertices().begin(), m.vertices().end());
    normals.assign(m.normals().begin(), m.normals().end());
    cols.assign(m.colors().begin(), m.colors().end());
    if (cols.size() != vertices.size()) cols.assign(vertices.size(), Color::white);
    colors = cols;
    if (normals.size() != vertices.size()) normals.assign(vertices.size(), Vector3::zero);
    oldVerts.assign(vertices.size(), Vector3::zero);
    run_.mark.assign(vertices.size(), 0);
    std::string error;
    run_.index = SculptIndex::build(vertices, triangles, &error);
    normalsFresh_ = false;
    if (!run_.index) {
        Log::error("The brush cannot work on this mesh: " + error);
        return false;
    }
    // Normally the stored normals are the area-weighted ones already; then no pass needs to
    // recalculate them all.
    std::vector<Vector3> fresh(vertices.size()), faces;
    computeAreaWeightedNormals(vertices, triangles, run_.index->adjacency(), faces, fresh);
    normalsFresh_ = fresh.size() == normals.size() &&
                    std::memcmp(fresh.data(), normals.data(), fresh.size() * sizeof(Vector3)) == 0;
    return true;
}

void Sculpter::initialize_arrays() {
    int n = 2;
    if (isOn(toggle_use_symmetry) && isOn(toggle_use_radial)) n = int(valueOf(slider_radial_count, 1.0f));
    found_verts.assign(std::size_t(std::max(n, 1)), {});
    av_nrml.assign(found_verts.size(), Vector3::zero);
}

void Sculpter::updateMesh(bool update, bool nomrals) {
    if (!object_ || !object_->node.get() || !mesh) return;
    Mesh& m = *mesh;
    if (!update) {
        if (!run_.index) return;  // the working arrays are not loaded: the mesh is newer
        m.setVertices(vertices);
        if (nomrals) {
            m.recalculateNormals();
            normals.assign(m.normals().begin(), m.normals().end());
        }
        BackgroundRelease::take(std::move(run_.index));  // the positions may have changed anywhere
        RedrawRequest::render();
        return;
    }
    m.recalculateBounds();
    if (!run_.index) {
        // The arrays are not loaded: the next stroke loads them from the mesh.
        if (nomrals) m.recalculateNormals();
        return;
    }
    const auto mv = m.vertices();
    const auto mi = m.indices();
    const bool same = mv.size() == vertices.size() && mi.size() == triangles.size() &&
                      std::memcmp(mv.data(), vertices.data(), mv.size_bytes()) == 0 &&
                      std::memcmp(mi.data(), triangles.data(), mi.size_bytes()) == 0;
    if (!same) {
        vertices.assign(mv.begin(), mv.end());
        BackgroundRelease::take(std::move(run_.index));
        normalsFresh_ = false;
    }
    cols.assign(m.colors().begin(), m.colors().end());
    // Normals renewed pass by pass already equal the full recalculation bit for bit.
    if (nomrals && !normalsFresh_) {
        m.recalculateNormals();
        normalsFresh_ = same;
    }
    normals.assign(m.normals().begin(), m.normals().end());
}

}  // namespace morvane
