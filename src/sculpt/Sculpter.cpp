/*
 * Carries the brush engine through start-up, the services other parts call, the per-frame update
 * and the exchange of data between a mesh and the brush's working arrays. Choosing an object
 * starts a background preparation; arraysReady() moves it on call by call and finally swaps in the
 * new arrays. run_.index marks the state: while it is set the working arrays are loaded, and
 * letting it go makes the next arraysReady() prepare them anew. Large buffers are handed to
 * BackgroundRelease when they are replaced.
 */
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
#include "platform/gfx/Camera.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "sculpt/BrushArraysJob.h"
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
#include <memory>

namespace morvane {

using namespace sculpter_widgets;

Sculpter::Runtime::Runtime() : job(std::make_unique<ThreadSculpt>()) {}
// A copied component gets a fresh runtime with a job of its own and takes over neither index nor
// preparation from its source.
Sculpter::Runtime::Runtime(const Runtime&) : Runtime() {}
Sculpter::Runtime::~Runtime() = default;

Sculpter::Sculpter() { dis = this; }
Sculpter::Sculpter(const Sculpter& other) = default;

Sculpter::~Sculpter() {
    // A later instance may have taken dis over, so it is cleared only by the one it still points
    // to.
    if (dis == this) dis = nullptr;
}

// The defaulted copy constructor gives a clone the source's handles, and this method passes them
// through the map. A new handle member has to be added here too.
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
    for (auto* h : {&smoothingBtn, &maskingBtn, &paintBtn, &symmetryBtn, &maskOpsPanel, &menu_vdm, &axis}) map.remap(*h);
    for (auto& h : brushTracks) map.remap(h);
    map.remap(toggle_lazy_stroke_smooth);
    map.remap(edittext_auto_smooth);
    map.remap(bezier_falloff);
    map.remap(previewBrushTrack);
    map.remap(quickInvertBtn);
    map.remap(text_invert);
    map.remap(image_icon_sym);
    map.remap(quickToolDisplay);
    map.remap(lazy_line);
    map.remap(lazy_touch_line);
    map.remap(mainCam);
}

// Each hook here looks at dis when it is called: with no instance the commands do nothing and
// Sculpting answers false.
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
    // The sliders are filled first because the brush tracks below get their values from them.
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
    // Both callbacks hold `this`, so onDestroy() has to remove them before the component goes.
    translatorListener_ = Translator::onChange([this] { update_invert_text(); });
    themeListener_ = GlobalColors::addThemeListener([this] { update_ui(); });
}

// An id of 0 stands for no listener; clearing both ids makes a second call do nothing.
void Sculpter::onDestroy() {
    if (translatorListener_ != 0) Translator::removeOnChange(translatorListener_);
    if (themeListener_ != 0) GlobalColors::removeThemeListener(themeListener_);
    translatorListener_ = themeListener_ = 0;
}

void Sculpter::update() {
    // A preparation that ended is taken at once, so the first stroke finds the arrays ready.
    if (run_.prepare) arraysReady(false);
    const auto begin = std::chrono::steady_clock::now();
    frameTimes = {};
    capture();
    const double total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    const FrameTimes& f = frameTimes;
    // Capture gets what the measured parts leave over: a total of 10 ms with parts of 1, 2, 3, 1
    // and 1 ms leaves 2 ms. frameTimes is cleared before capture() so that nothing from the last
    // frame is subtracted.
    frameTimes.capture = total - (f.cast + f.search + f.kernels + f.writeBack + f.normals);
}

// Switches the engine to the manager's current object and starts preparing its arrays. With no
// current object the engine lets go of its mesh and index; an object without a node or mesh
// changes nothing here.
void Sculpter::setCurrentObject() {
    ObjectsManager::Objects* current = ObjectsManager::dis ? ObjectsManager::dis->currentObject : nullptr;
    if (!current || !current->node.get() || !current->mesh) {
        // Nothing to sculpt; the previous object's arrays are let go so that nothing edits a
        // record that may be gone.
        if (!current) {
            object_ = nullptr;
            mesh.reset();
            BackgroundRelease::take(std::move(run_.index));
            dropPreparation();
        }
        return;
    }
    object_ = current;
    mesh = current->mesh;
    vcount = int(mesh->vertexCount());
    nears = &current->vertices_neighbors;
    BackgroundRelease::take(std::move(run_.index));
    normalsFresh_ = false;
    refused_ = false;
    run_.changes.clear();
    run_.list.clear();
    prepareArrays();
    initialize_arrays();
    if (Manager::instance) Manager::instance->updateInfo();
}

void Sculpter::prepareArrays() {
    dropPreparation();
    if (!mesh) return;
    run_.prepare = makeJob<BrushArraysJob>(*mesh);
    run_.prepare->Start();
}

void Sculpter::dropPreparation() {
    if (!run_.prepare) return;
    // A build under way cannot stop midway; its thread is joined off the main thread.
    run_.prepare->Abort();
    BackgroundRelease::take(std::make_unique<JobPtr<BrushArraysJob>>(std::move(run_.prepare)));
    run_.prepareWait.reset();
}

// Returns true once the index and arrays are in place; otherwise it moves the preparation on. When
// the job has ended a run without a snapshot, the mesh is copied here in pieces, and the job is
// started again to build from the copy.
bool Sculpter::arraysReady(bool showWait) {
    // Below this many triangles a preparation ends within a frame, so it is waited for at once.
    constexpr std::size_t kWaitBelow = std::size_t(1) << 17;
    if (run_.index) return true;
    // refused_ keeps a mesh that failed from being prepared, and the failure logged, again on each
    // call.
    if (!mesh || refused_) return false;
    if (!run_.prepare) prepareArrays();
    BrushArraysJob& job = *run_.prepare;
    const bool small = job.triangleCount() < kWaitBelow;
    if (small) job.Join();
    bool copying = !job.snapshotTaken() && job.state() == ThreadedJob::State::Done;
    // The complement of 0 is the largest size_t, so a small mesh is copied in one call, while a
    // large one advances by kBytesPerFrame each time.
    if (copying && job.copySome(*mesh, small ? ~std::size_t(0) : BrushArraysJob::kBytesPerFrame)) {
        copying = false;
        job.Start();
        if (small) job.Join();
    }
    if (copying || job.running()) {
        if (showWait && !run_.prepareWait) run_.prepareWait.emplace(WaitingScreen::hold("@preparing_brush"));
        return false;
    }
    // Taken out of run_ first, so that no later call finds the finished job again.
    JobPtr<BrushArraysJob> done = std::move(run_.prepare);
    run_.prepareWait.reset();
    if (done->state() != ThreadedJob::State::Done || !done->index) {
        refused_ = true;
        Log::error("The brush cannot work on this mesh: " + (done->refusal.empty() ? done->error() : done->refusal));
        return false;
    }
    if (done->arrays.vertices.size() != mesh->vertexCount() || done->arrays.triangles.size() != mesh->indices().size()) {
        // The mesh changed without telling the engine: prepare its present arrays.
        prepareArrays();
        return false;
    }
    // The arrays they replace are large too.
    BrushArraysJob::Arrays& a = done->arrays;
    for (auto* old : {&vertices, &normals, &oldVerts}) BackgroundRelease::take(*old);
    for (auto* old : {&cols, &colors}) BackgroundRelease::take(*old);
    BackgroundRelease::take(triangles);
    BackgroundRelease::take(run_.mark);
    vertices = std::move(a.vertices);
    normals = std::move(a.normals);
    triangles = std::move(a.triangles);
    cols = std::move(a.colors);
    colors = std::move(a.colorsCopy);
    oldVerts = std::move(a.zeroes);
    run_.mark = std::move(a.marks);
    vcount = int(vertices.size());
    run_.index = std::move(done->index);
    normalsFresh_ = done->normalsFresh;
    return true;
}

void Sculpter::initialize_arrays() {
    int n = 2;
    // Radial symmetry gets one list per repetition: a slider at 8 gives 8 lists, and the other
    // settings give 2. The cast drops fractions, and the floor of 1 below covers a count of 0.
    if (isOn(toggle_use_symmetry) && isOn(toggle_use_radial)) n = int(valueOf(slider_radial_count, 1.0f));
    found_verts.assign(std::size_t(std::max(n, 1)), {});
    av_nrml.assign(found_verts.size(), Vector3::zero);
}

// `update` chooses the direction: false writes the working positions into the mesh, true brings
// the working arrays in line with the mesh.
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
        // The arrays are not loaded: a preparation under way copied the mesh before this
        // change, so the next stroke prepares them anew.
        if (nomrals) m.recalculateNormals();
        dropPreparation();
        refused_ = false;
        return;
    }
    const auto mv = m.vertices();
    const auto mi = m.indices();
    // The sizes are compared first so that memcmp stays within both buffers. It compares bytes, so
    // 0.0 turned into -0.0 counts as a change, which costs a new preparation.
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
        // After a change the index is gone and the next preparation brings its own flag, so the
        // normals count as fresh only for unchanged geometry.
        normalsFresh_ = same;
    }
    normals.assign(m.normals().begin(), m.normals().end());
}

}  // namespace morvane
