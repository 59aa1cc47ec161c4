#pragma once
// The brush engine (single instance Sculpter::dis). Once per frame, in the early pass, capture
// decides whether the touch belongs to the brush, casts it onto the current object, filters it
// through the lazy stroke, adds mirror or radial copies, sizes the brush and cuts the finger's
// path into stroke records (SculpterCapture.cpp). The brush pass runs the workers over those
// records and writes the moved vertices back to the mesh; the stroke end records one undo step
// (SculpterPass.cpp). The panels bind to the settings and quick-tool operations
// (SculpterSettings.cpp) and to the subdivide command (SculpterSubdivide.cpp).
//
// The working arrays are copies of the current object's mesh arrays; setCurrentObject after any
// other change to that mesh has them reloaded, with the acceleration index of the ray cast and
// the vertex search, at the next stroke. Every pass keeps arrays and index in step. Main thread
// only; the workers run while the main thread waits for them.

#include "core/ChangedVertices.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/ThreadedJob.h"
#include "core/WaitingScreen.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"
#include "sculpt/FoundVertex.h"
#include "sculpt/Sculpting_findverts.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

class BrushArraysJob;
class Camera;
class CheckBox;
class CurveSnapshot;
class DisplacementStampMap;
class Mesh;
class MySlider_;
class SculptIndex;
class Shape;
class Sprite;
class ThreadSculpt;
class UILineRenderer;
class UiImage;
class UiText;
class Ue_bezier;
class Ue_button_group;
class Ue_edittext;
class myToggle;

class Sculpter final : public Cloneable<Sculpter> {
public:
    struct stroke;
    struct FH;

    static inline Sculpter* dis = nullptr;

    Sculpter();
    Sculpter(const Sculpter& other);
    ~Sculpter() override;

    // ---- Settings widgets (panel bindings); a missing widget reads as off, 0 or unselected.
    Handle<Ue_button_group> groupe_brush_type;
    Handle<Ue_button_group> groupe_brush_size;
    Handle<Ue_button_group> groupe_brush_rotation;
    Handle<MySlider_> slider_roll;
    Handle<MySlider_> slider_spacing;
    Handle<myToggle> toggle_lazy_stroke;
    Handle<MySlider_> slider_lazy_stroke_value;
    Handle<Ue_edittext> toggle_lazy_stroke_smooth;
    Handle<myToggle> toggle_accumulate;
    Handle<myToggle> toggle_use_symmetry;
    Handle<Ue_button_group> groupe_symmetry_axis;
    Handle<myToggle> toggle_use_radial;
    Handle<Ue_button_group> groupe_symmetry_axis_radial;
    Handle<MySlider_> slider_radial_count;
    Handle<Ue_button_group> groupe_symmetry_axis_local_world;
    Handle<myToggle> toggle_use_stylus_pressure_with_size;
    Handle<myToggle> toggle_use_stylus_pressure_with_strength;
    Handle<myToggle> sculpt_with_stylus_only;
    Handle<myToggle> toggle_use_multithreaded;
    Handle<myToggle> toggle_adjustStrength;
    Handle<MySlider_> slider_strength_multiplier;
    Handle<Ue_edittext> edittext_auto_smooth;
    Handle<Ue_button_group> groupe_brush_surface;
    Handle<myToggle> toggle_backface_masking;
    Handle<myToggle> toggle_sculpt_paint;
    Handle<myToggle> toggle_finger_smooths;
    Handle<myToggle> toggle_blend_colors;
    Handle<MySlider_> slider_glossiness;
    Handle<MySlider_> slider_metalness;
    Handle<CheckBox> checkBox_glossiness;
    Handle<CheckBox> checkBox_metalness;
    Handle<CheckBox> checkBox_color;
    Handle<Ue_button_group> button_Group_vdmApplyData;
    Handle<Ue_bezier> bezier_falloff;
    Handle<myToggle> toggle_subdivision_smooth;
    Handle<myToggle> toggle_subdivision_smooth_vdm;
    /// Radius and strength sliders: rad2 and stg2 while fullSliders is set, else rad and stg.
    Handle<MySlider_> rad2;
    Handle<MySlider_> stg2;
    Handle<MySlider_> rad;
    Handle<MySlider_> stg;
    /// The paint colour (the colour picker writes it).
    Color paintColor = Color::white;
    /// Profile curve handed to the kernels; none is linear.
    std::shared_ptr<const CurveSnapshot> ac;

    // ---- Quick tools and read-outs.
    Handle<Shape> previewBrushTrack;
    std::vector<Handle<Shape>> brushTracks;
    Handle<UiImage> quickInvertBtn;
    std::vector<std::shared_ptr<const Sprite>> quickInvertSprites;
    Handle<UiText> text_invert;
    NodeHandle smoothingBtn;
    NodeHandle maskingBtn;
    NodeHandle paintBtn;
    /// The brush bar's symmetry button, tinted while symmetry is on; its icon glyph shows
    /// `texture_sym_radial` while radial copies are on, else `texture_sym_axis`.
    NodeHandle symmetryBtn;
    Handle<UiText> image_icon_sym;
    std::string texture_sym_axis = "flip";
    std::string texture_sym_radial = "blur_circular";
    NodeHandle maskOpsPanel;
    Handle<UiImage> quickToolDisplay;
    NodeHandle menu_vdm;
    /// The lazy-stroke overlay (two points on the UI canvas).
    Handle<UILineRenderer> lazy_line;
    /// The lazy-touch line; the stroke end hides it while lazy touch is on.
    Handle<UILineRenderer> lazy_touch_line;
    /// The scene's axis marker: the read-outs' first world position.
    NodeHandle axis;
    /// The viewport camera.
    Handle<Camera> mainCam;

    // ---- Seams to the subsystems above: unset reads as none / false.
    /// The displacement map chosen for the stamp tool.
    std::function<std::shared_ptr<const DisplacementStampMap>()> vdm_current_map;
    /// The dynamic-topology step, run after the write-back for tools that use it while it is on.
    std::function<bool()> dynameshActive;
    std::function<void()> dynamesh;

    // ---- Settings and state.
    float strength = 0.5f;
    float brushRadius = 1.0f;
    bool fullSliders = true;
    bool isInvert = false;
    /// The lazy-touch switch.
    bool lazyTouch = false;
    std::vector<FH> firstHit;

    // Capture state.
    std::vector<stroke> strokes;
    std::vector<stroke> lastStroke;
    bool Sculpting = false;
    bool wasSculpting = false;
    bool moving = false;
    bool jobOn = false;
    bool UpdatingSculpting = false;
    bool first_hit_on_mesh = false;
    Vector3 first_mesh_hit_pos;
    Vector3 screenPoint;
    Vector3 screenPoint_last;
    Vector3 screen_point_delta;
    Vector3 lazy_pos;
    Vector3 sculptPosition;
    std::vector<Vector3> br_strokes;
    std::vector<Vector3> br_strokes_real;
    std::vector<float> br_strokes_real_size;
    bool br_hit = false;
    Vector3 newPosFirst;
    Vector3 newPosFirstReal;
    float brSizeFirst = 0.0f;
    float br_size = 0.0f;
    Vector3 worldSculptPosition;
    std::array<Vector3, 3> symetryDirs{Vector3::right, Vector3::up, Vector3::forward};
    int selectedSymmetry = -1;
    std::vector<Vector3> BrushSculptPosition;
    std::vector<Vector3> BrushSculptNormal;
    float roll_value = 0.0f;
    Vector3 firsthit_position;
    bool drag_dot = false;
    bool drag_scale = false;
    bool line_brush = false;
    NodeHandle hitTransform;
    Quaternion mainCamRot;

    // Working arrays of the current object.
    std::shared_ptr<Mesh> mesh;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> triangles;
    std::vector<Color> cols;
    std::vector<Color> colors;
    const ObjectsManager::Objects::VerticesNeighbors* nears = nullptr;
    int vcount = 0;
    std::vector<Vector3> init_verts;
    std::vector<Vector3> init_norms;
    std::vector<Vector3> oldVerts_;
    std::vector<Vector3> oldVerts;
    std::vector<Vector3> oldnormals;
    std::vector<Color> oldcolors;
    std::vector<float> oldGloss;
    std::vector<float> oldMetal;
    /// Per copy: the vertices the workers found (a kept set for keep-first-vertices tools) and
    /// the brush normal.
    std::vector<std::vector<FoundVertex>> found_verts;
    std::vector<Vector3> av_nrml;

    /// Milliseconds of this frame's brush work by stage: capture (gates, lazy stroke, copies,
    /// sampling), the ray cast, the vertex search, the kernels, the write-back to the mesh and
    /// the refit with the normals around the moved vertices.
    struct FrameTimes {
        double capture = 0.0, cast = 0.0, search = 0.0, kernels = 0.0, writeBack = 0.0, normals = 0.0;
    };
    FrameTimes frameTimes;

    // ---- Operations.
    /// Takes the current object and starts preparing its working arrays and index in the
    /// background; nothing without a current object node.
    void setCurrentObject();
    /// Whether the working arrays and their index are ready, taken from the preparation once it
    /// has finished (a preparation is started when there is none). A small mesh's preparation is
    /// waited for at once; a large one runs on, and with `showWait` the waiting screen stays up
    /// until it ends. False also when the arrays cannot be indexed (logged once per mesh).
    bool arraysReady(bool showWait);
    /// Whether a preparation is still running.
    bool preparing() const { return bool(run_.prepare); }
    /// Where a press at `screen` (pixels from the bottom-left) would put the brush on the current
    /// object, in world space, for the cursor while the pointer hovers: false where no stroke
    /// would start (no brush tool, transform or navigation mode, no hit, the index not ready).
    bool hoverHit(Vector2 screen, Vector3& point, Vector3& normal);
    /// One list per copy: 2, or the radial count with radial symmetry on.
    void initialize_arrays();
    /// update false: the working positions (and normals) go into the mesh and a redraw is asked;
    /// update true: bounds recomputed and the working arrays reloaded from the mesh.
    void updateMesh(bool update, bool nomrals);

    /// One brush pass over `strokes`.
    void UpdateSculpting();
    void UpdateSculptingMuli();
    void UpdateSculptingSingle();
    /// Pixels per world unit at `from` (half the screen distance of from +/- the camera's right);
    /// and half the distance between the screen point of the world point (1, 0, 0) and the
    /// world point under the screen position (-1, 0) at view depth 0, as the drag kernels take it.
    static float get_scale_factor(Vector3 from, const Camera& camera);
    static float get_scale_factor2(const Camera& camera);

    void update_lazy_line(Vector3 v1, Vector3 v2);
    void hide_lazy_line();

    // Settings (SculpterSettings.cpp).
    void setRadius(bool preview);
    void setStrength();
    void showSize();
    void showStrength();
    void PreviewBrushTrack();
    void endInput();
    void QuickInvert(bool state);
    void QuickInvert_(bool state);
    void update_invert_text();
    void smoothingClick();
    void maskingClick();
    void paintingClick();
    /// The brush bar's symmetry button: flips the symmetry switch of the brush settings.
    void symmetryClick();
    void showMaskOps();
    void update_ui();
    void setQuickToolDisplay(bool show, Node* btn);
    void toggled_radial(bool ison);
    void setLazyTouch(bool on) { lazyTouch = on; }
    void repeatLastStroke();

    // Subdivide (SculpterSubdivide.cpp).
    void Subdevide();
    void SubdevideConfirmed();
    /// The question's or the refusal's text: `text` (the translated "@subdivision_warn" or
    /// "@subdivision_too_large") with the placeholder "{count}" replaced by the vertex count
    /// after subdividing and "{limit}" by the output budget's limit.
    static std::string subdivisionWarning(std::string text, std::size_t vertexCountAfter);

    /// Fills the SculptingServices entries core calls.
    void registerServices();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    /// Per-frame capture (SculpterCapture.cpp).
    void capture();
    /// The stroke end: mesh read back, one undo step, state reset.
    void endStroke();
    /// Steps 1 to 3 of a pass: camera state, inverse rotations, stroke-start snapshots.
    void beginPass();
    /// The rest of a pass, either form: restart, workers, write-back.
    void runPass(bool threaded, bool applied, bool vdmPaint, bool vdmColor, bool vdmGloss, bool vdmMetal);
    void fillParams(Sculpting_findverts::Params& p, bool gm, std::vector<float>& gloss, std::vector<float>& metal);
    /// After a pass (or a restart): positions, normals and the stroke's change list.
    void writeBack(std::span<const std::uint32_t> moved, std::span<const std::uint32_t> renormalled,
                   bool colours);
    void restartFromStrokeStart(bool gm, std::vector<float>& gloss, std::vector<float>& metal);
    void markStroke(std::span<const std::uint32_t> vertices);
    Task subCarountine();
    Task lastStrokeCore();

    /// What the engine builds for the loaded mesh; a copy of the component starts empty.
    struct Runtime {
        std::unique_ptr<SculptIndex> index;
        std::unique_ptr<ThreadSculpt> job;
        /// The stroke's changed vertices (undo recording), and the same as a list with marks.
        ChangedVertices changes;
        std::vector<std::uint32_t> list;
        std::vector<std::uint8_t> mark;
        std::vector<Vector3> gather;
        std::vector<Color> gatherColours;
        std::vector<Quaternion> reversed;
        /// This pass restarted from the stroke start, and the normals that renewed.
        bool restarted = false;
        std::vector<std::uint32_t> restored;
        /// The preparation of the working arrays under way, and the waiting screen a stroke that
        /// started before it ended keeps up.
        JobPtr<BrushArraysJob> prepare;
        std::optional<WaitingScreen::Hold> prepareWait;
        Runtime();
        Runtime(const Runtime&);
        Runtime& operator=(const Runtime&) = delete;
        ~Runtime();
    };

    /// Starts preparing the working arrays of `mesh`, dropping a preparation under way.
    void prepareArrays();
    /// Drops a preparation under way without waiting for its thread.
    void dropPreparation();

    /// The record the working arrays belong to (none before setCurrentObject).
    ObjectsManager::Objects* object_ = nullptr;
    Runtime run_;
    /// The current mesh's arrays could not be indexed: no new preparation until it changes.
    bool refused_ = false;
    /// The mesh's normals are the area-weighted ones of its positions (after one full
    /// recalculation); from then on each pass renews only those around what it moved.
    bool normalsFresh_ = false;
    ListenerId translatorListener_ = 0;
    ListenerId themeListener_ = 0;
};

}  // namespace morvane
