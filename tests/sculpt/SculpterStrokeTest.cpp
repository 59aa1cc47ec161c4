// Strokes through the whole brush engine: capture, the pass, the write-back and the stroke end
// with its undo step.

#include "SculpterFixture.h"

#include <cmath>
#include "sculpt/SculptIndex.h"

namespace morvane::sculpt_test {
namespace {

using SculpterStroke = SculpterFixture;

// Follows one stroke from the raised surface to the undo, and checks that the engine's working
// arrays, the mesh and the undo record stay in step. If one of them lagged behind, the next stroke
// would start from stale data.
TEST_F(SculpterStroke, StrokeRaisesTheSurfaceAndEndsWithOneUndoStep) {
    const auto before = positions();
    const auto beforeColours = copyOf(mesh->colors());
    const std::size_t steps = undoSteps();
    stroke(-1.0f, 1.0f, 8);
    const auto after = positions();
    ASSERT_FALSE(sameBytes<Vector3>(before, after));
    // Vertices lie row by row, 61 to a row, so row 30 and column 30 give index 1860, the middle of
    // 0 to 3720.
    EXPECT_GT(after[30 * 61 + 30].y, 0.0f);  // the grid's centre
    EXPECT_EQ(undoSteps(), steps + 1);
    // After the release nothing of the stroke may be left over, or the next one would carry on
    // with it.
    EXPECT_FALSE(engine->wasSculpting);
    EXPECT_TRUE(engine->strokes.empty());

    // The working arrays, the mesh and a full normal recalculation agree bit for bit.
    EXPECT_TRUE(sameBytes<Vector3>(engine->vertices, after));
    EXPECT_TRUE(sameBytes<Vector3>(engine->normals, mesh->normals()));
    // The recalculation runs on a copy, because on the mesh itself it would overwrite the normals
    // under test.
    Mesh copy(*mesh);
    copy.recalculateNormals();
    EXPECT_TRUE(sameBytes(copy.normals(), mesh->normals()));

    manager->undoRedo(-1);
    EXPECT_TRUE(sameBytes<Vector3>(before, mesh->vertices()));
    EXPECT_TRUE(sameBytes<Color>(beforeColours, mesh->colors()));
    // The engine follows the restored mesh: the same stroke again gives the same surface.
    stroke(-1.0f, 1.0f, 8);
    // Compared byte for byte: working arrays still holding the undone stroke would raise the
    // surface a second time and give other values.
    EXPECT_TRUE(sameBytes<Vector3>(after, mesh->vertices()));
}

TEST_F(SculpterStroke, TwoStrokesUndoOneAtATime) {
    const auto start = positions();
    stroke(-1.0f, 1.0f, 6);
    const auto first = positions();
    stroke(0.0f, 0.0f + 0.0f, 0);  // a tap: no move, no pass, no undo step
    EXPECT_TRUE(sameBytes<Vector3>(first, positions()));
    // Counted after the tap, so the difference below belongs to the second stroke alone.
    const std::size_t steps = undoSteps();
    stroke(1.0f, -1.0f, 6);
    EXPECT_EQ(undoSteps(), steps + 1);
    manager->undoRedo(-1);
    EXPECT_TRUE(sameBytes<Vector3>(first, mesh->vertices()));
    // Had the tap recorded a step, this undo would take back the tap and leave the first stroke in
    // place.
    manager->undoRedo(-1);
    EXPECT_TRUE(sameBytes<Vector3>(start, mesh->vertices()));
}

TEST_F(SculpterStroke, MoveWithinOneStepMakesNoSampleAndNoUndoStep) {
    const std::size_t steps = undoSteps();
    const auto before = positions();
    // Step = 2 x 0.5 x 10 % = 0.1 object units.
    press(over(0.0f, 0.0f));
    // Neither move reaches the spacing. Both are measured from the press point, as no sample has
    // been made since: 0.05 and 0.09 are below 0.1.
    moveTo(over(0.05f, 0.0f));
    moveTo(over(0.09f, 0.0f));
    release();
    EXPECT_TRUE(sameBytes<Vector3>(before, positions()));
    EXPECT_EQ(undoSteps(), steps);
}

// The threaded search runs only for plain spaced strokes of tools that support it; drag and
// line types and keep-first-vertices tools take the single job.
// Step = 2 x 0.5 x 10 % = 0.1. A move of 2.5 steps samples at 0 and 1 step from the previous
// point; the next frame measures from this frame's finger point.
TEST_F(SculpterStroke, SamplesOfOneFrameFollowTheSpacing) {
    press(over(0.0f, 0.0f));
    // The finder's data gets one entry per sample. It is emptied before each move, so that its
    // size is the count for that frame.
    finder->data.clear();
    moveTo(over(0.25f, 0.0f));
    EXPECT_EQ(finder->data.size(), 2u);
    finder->data.clear();
    // A frame without a sample does not move the reference point. It stays at 0.25, which is why
    // 0.36 below is 0.11 away and not 0.06.
    moveTo(over(0.3f, 0.0f));  // 0.05 from the last point: nothing yet
    EXPECT_TRUE(finder->data.empty());
    moveTo(over(0.36f, 0.0f));  // 0.11 from it: one sample
    EXPECT_EQ(finder->data.size(), 1u);
    select(engine->groupe_brush_type, 3);  // one sample per frame, however short the move
    finder->data.clear();
    // A move of 0.001 is far below the spacing of 0.1, so the one sample comes from the brush type
    // and not from the distance.
    moveTo(over(0.361f, 0.0f));
    EXPECT_EQ(finder->data.size(), 1u);
    release();
}

// Each case sculpts, and then the finder tells which search did the work. The surface has to
// change in both, so falling back to the single job must not lose the stroke.
TEST_F(SculpterStroke, ThreadedSearchOnlyWhereItApplies) {
    struct Case {
        const char* name;
        int tool;
        int brushType;
        bool multithreaded;
        bool threaded;
    };
    const Case cases[] = {
        {"standard_spaced", 0, 0, true, true}, {"switch_off", 0, 0, false, false},          {"line", 0, 4, true, false},
        {"drag_dot", 0, 1, true, false},       {"keeps_first_vertices", 3, 0, true, false},
    };
    for (const Case& c : cases) {
        selectTool(c.tool);
        select(engine->groupe_brush_type, c.brushType);
        engine->toggle_use_multithreaded->isOn = c.multithreaded;
        // A marker that the threaded search overwrites and the single job leaves alone. It has to
        // be set again for each case, or an earlier threaded one would count for the next.
        finder->verts_found = -1;
        // The strokes pile up on one mesh, so each case compares with the surface it found.
        const auto before = positions();
        stroke(-1.0f, 1.0f, 5);
        EXPECT_FALSE(sameBytes<Vector3>(before, positions())) << c.name;
        EXPECT_EQ(finder->verts_found != -1, c.threaded) << c.name;
    }
}

// A line is drawn anew from the press point on each move, so the earlier frames must leave no
// trace. The positions and normals after three moves are compared with those after a single move
// to the same end.
TEST_F(SculpterStroke, LineStrokeOverThreeFramesEqualsTheLastFrameAlone) {
    select(engine->groupe_brush_type, 4);
    press(over(-1.0f, 0.0f));
    moveTo(over(-0.2f, 0.3f));
    moveTo(over(0.4f, -0.2f));
    moveTo(over(1.0f, 0.5f));
    // Taken before the release, at the same moment as in the second run, so the stroke end has no
    // part in the comparison.
    const auto overFrames = positions();
    const auto overFramesNormals = copyOf(mesh->normals());
    release();
    // Puts the flat start back. Without it the second line would be added on top of the first.
    manager->undoRedo(-1);

    press(over(-1.0f, 0.0f));
    moveTo(over(1.0f, 0.5f));
    EXPECT_TRUE(sameBytes<Vector3>(overFrames, positions()));
    EXPECT_TRUE(sameBytes<Vector3>(overFramesNormals, mesh->normals()));
    release();
}

// The two kinds of stroke write to separate data: sculpting changes positions and leaves the
// colours, painting changes colours and leaves the positions.
TEST_F(SculpterStroke, PaintWritesColoursAndSculptingLeavesThem) {
    const auto white = copyOf(mesh->colors());
    stroke(-1.0f, 1.0f, 4);
    EXPECT_TRUE(sameBytes<Color>(white, mesh->colors()));

    selectTool(SculptToolList::kPaintIndex);
    engine->paintColor = Color::red;
    // Taken after the sculpting stroke, so the check below finds what painting alone did.
    const auto shape = positions();
    stroke(-1.0f, 1.0f, 4);
    EXPECT_FALSE(sameBytes<Color>(white, mesh->colors()));
    EXPECT_TRUE(sameBytes<Vector3>(shape, positions()));
    EXPECT_TRUE(sameBytes<Color>(engine->cols, mesh->colors()));  // the cast sees the new paint
}

TEST_F(SculpterStroke, MaskToolAlwaysWritesTheMask) {
    selectTool(SculptToolList::kMaskIndex);
    stroke(-1.0f, 1.0f, 4);
    const auto c = mesh->colors();
    // The mask is kept in the colour's alpha, where 1 is unmasked; the stroke through the centre
    // has to lower it.
    EXPECT_LT(c[30 * 61 + 30].a, 1.0f);
}

// Every input gate stops the stroke: no pass, no record, no undo step.
struct Gate {
    // Serves as the suffix of the test name and as the text of a failure.
    const char* name;
    // Called with true it closes the gate, with false it opens it again. Two entries leave it
    // empty, and the test body fills them in, because they need the engine or a node of their own.
    std::function<void(bool)> set;
};

// The parameter is an index into the list from gates(), not the gate itself, so the order of that
// list decides which test runs which gate.
class SculpterGates : public SculpterFixture, public testing::WithParamInterface<int> {};

// The argument is not used, and the setters touch only static state and shared services. That lets
// the list be built without a fixture, as the naming function below does with a null pointer.
std::vector<Gate> gates(SculpterFixture*) {
    return {
        {"two_touches", [](bool on) { Inputs::touchCount = on ? 2 : 1; }},
        {"began_over_ui", [](bool on) { Inputs::wasOverUi = on; }},
        {"mask_selector", [](bool on) { SculptingServices::instance().maskSelectorIsSelecting = [on] { return on; }; }},
        {"render_mode", [](bool on) { Cam::rendering = on; }},
        {"stylus_only_finger", nullptr},
        {"camera_rotation", [](bool on) { Navigation::isRotating = on; }},
        {"gizmo", nullptr},
        {"not_down", [](bool on) { Inputs::hold = !on; }},
        {"primitive_drag", [](bool on) { GeneratorsServices::instance().primitiveIsDrag = [on] { return on; }; }},
        {"pan", [](bool on) { Navigation::isMoving = on; }},
        {"basemesh", [](bool on) { GeneratorsServices::instance().basemeshIsOn = [on] { return on; }; }},
        {"voxel_boolean", [](bool on) { MeshOpsServices::instance().voxelBooleanIsOn = [on] { return on; }; }},
        {"transform_mode", [](bool on) { Mode::CurrentMode = on ? Mode::modes::transform : Mode::modes::sculptmode; }},
        {"navigation_mode",
         [](bool on) { Mode::CurrentMode = on ? Mode::modes::navigation : Mode::modes::sculptmode; }},
        {"rect_tool", [](bool on) { SculptingServices::instance().rectToolIsOn = [on] { return on; }; }},
    };
}

TEST_P(SculpterGates, GateStopsTheStroke) {
    auto list = gates(this);
    Gate gate = list[std::size_t(GetParam())];
    if (std::string(gate.name) == "stylus_only_finger") {
        engine->sculpt_with_stylus_only = toggle(true);
        // With stylus-only on, a finger is the blocked input. The open state has to report a
        // stylus, or the closing stroke of the test would be blocked too.
        gate.set = [](bool on) {
            Inputs::Touches[0].type = on ? Inputs::Touch::Type::finger : Inputs::Touch::Type::stylus;
        };
    } else if (std::string(gate.name) == "gizmo") {
        Navigation& nav = Node::create("nav").addComponent<Navigation>();
        nav.gizmoActive = [] { return true; };
        // Replaces the callback on each call, so the gizmo reads as active or not as the test
        // wants. It starts as active, so here the press is already blocked.
        gate.set = [&nav](bool on) { nav.gizmoActive = [on] { return on; }; };
    }
    const auto before = positions();
    const std::size_t steps = undoSteps();
    press(over(-1.0f, 0.0f));
    for (int i = 1; i <= 5; ++i) {
        // First runs after the press. A gate that is set just here therefore closes with the
        // finger already down, and must still keep the moves from starting a stroke.
        gate.set(true);
        moveTo(over(-1.0f + 0.4f * i, 0.0f));
        EXPECT_FALSE(engine->Sculpting) << gate.name;
        EXPECT_TRUE(engine->strokes.empty()) << gate.name;
    }
    // Opened before the finger lifts, so the release runs without the gate and still must not
    // record a step.
    gate.set(false);
    release();
    EXPECT_TRUE(sameBytes<Vector3>(before, positions())) << gate.name;
    EXPECT_EQ(undoSteps(), steps) << gate.name;

    // Without the gate the same stroke sculpts.
    stroke(-1.0f, 1.0f, 5);
    // The counter-check: the same path now changes the mesh, so it was the gate that held it back
    // and not a stroke that missed.
    EXPECT_FALSE(sameBytes<Vector3>(before, positions())) << gate.name;
}

// The upper end of the range is exclusive, so 0 to 14 covers the 15 entries of gates(). A new gate
// needs a larger range, or it is never run. The names become part of the test names, so they must
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllGates, SculpterGates, testing::Range(0, 15), [](const testing::TestParamInfo<int>& info) {
    return std::string(gates(nullptr)[std::size_t(info.param)].name);
});

TEST_F(SculpterStroke, OtherToolKindsAndShapeModesLeaveCaptureAlone) {
    selectTool(SculptToolList::kMaskIndex);
    palette->currentTool->current_mode = 1;  // a shape mode
    const auto before = positions();
    stroke(-1.0f, 1.0f, 4);
    EXPECT_TRUE(sameBytes<Vector3>(before, positions()));
    // A mask stroke writes alpha, so unchanged positions alone would prove little; br_hit shows
    // that capture did not run.
    EXPECT_FALSE(engine->br_hit);
    // Set back so that the mode does not stay on the mask tool for what follows.
    palette->currentTool->current_mode = 0;

    selectTool(24);  // insert primitive
    stroke(-1.0f, 1.0f, 4);
    EXPECT_TRUE(sameBytes<Vector3>(before, positions()));
    EXPECT_FALSE(engine->br_hit);
}

// Four copies around Y lie 90 degrees apart, so a stroke at (1.5, 0) also has to raise (0, -1.5),
// (-1.5, 0) and (0, 1.5).
TEST_F(SculpterStroke, RadialCopiesSculptEveryCopy) {
    engine->toggle_use_symmetry->isOn = true;
    engine->toggle_use_radial->isOn = true;
    select(engine->groupe_symmetry_axis_radial, 1);  // Y
    engine->slider_radial_count->value = 4;
    engine->toggled_radial(true);
    press(over(1.5f, 0.0f));
    moveTo(over(1.5f, 0.3f));
    // Stops the test when there are no strokes and wasSculpting is off as well; either sign of a
    // running stroke is enough.
    ASSERT_FALSE(engine->strokes.empty() && !engine->wasSculpting);
    release();
    auto heightAt = [&](float x, float z) {
        // The grid runs from -3 to 3 in steps of 0.1. (1.5, 0) is row 30 and column 45, index
        // 1875. Rounding matters, as a product just below a whole number would otherwise be cut to
        // the neighbouring vertex.
        const int i = int(std::lround((z + 3) * 10)) * 61 + int(std::lround((x + 3) * 10));
        return mesh->vertices()[std::size_t(i)].y;
    };
    EXPECT_GT(heightAt(1.5f, 0.0f), 0.0f);
    EXPECT_GT(heightAt(0.0f, -1.5f), 0.0f);
    EXPECT_GT(heightAt(-1.5f, 0.0f), 0.0f);
    EXPECT_GT(heightAt(0.0f, 1.5f), 0.0f);
    // Lies between two copies, 1.2 from the end of the stroke and so outside the radius of 0.5. It
    // must stay exactly flat.
    EXPECT_EQ(heightAt(1.5f, 1.5f), 0.0f);
}

TEST_F(SculpterStroke, RadiusFromWorldOrScreenSizeAndPenPressure) {
    struct Case {
        const char* name;
        bool screenSize;
        bool pressureSize;
        float pressure;
        // World size is the radius itself, 0.5, times the pressure when that is on: 0.5 x 0.2 =
        // 0.1. A pressure of 0.001 would give 0.0005, but the size stops at 0.01. In screen size
        // half the pressure halves 0.78125.
        float expected;
    };
    // Screen size, orthographic: screen height / width x orthographic size x aspect x r / 2
    // = 800 / 1280 x 5 x 1 x 0.25.
    const Case cases[] = {
        {"world", false, false, 0.2f, 0.5f},
        {"world_pressure", false, true, 0.2f, 0.1f},
        {"world_pressure_floor", false, true, 0.001f, 0.01f},
        {"screen", true, false, 1.0f, 0.78125f},
        {"screen_pressure", true, true, 0.5f, 0.390625f},
    };
    engine->groupe_brush_size = group(2);
    engine->toggle_use_stylus_pressure_with_size = toggle(false);
    for (const Case& c : cases) {
        // In this group index 0 is the screen size and index 1 the world size.
        select(engine->groupe_brush_size, c.screenSize ? 0 : 1);
        engine->toggle_use_stylus_pressure_with_size->isOn = c.pressureSize;
        press(over(0.0f, 0.0f));
        // Set after the press, so the size has to follow the pressure of the current frame.
        Inputs::pressure = c.pressure;
        moveTo(over(0.01f, 0.0f));
        EXPECT_NEAR(engine->br_size, c.expected, 1e-5f) << c.name;
        release();
        // Back to full pressure, so the next case does not press with the value of this one.
        Inputs::pressure = 1.0f;
    }
}

// The lazy point stays put while the finger is within 0.5, the rope's length. Beyond that it moves
// towards the point one rope length behind the finger, by the share given in the text field.
TEST_F(SculpterStroke, LazyPointTrailsTheFingerByTheRope) {
    engine->toggle_lazy_stroke = toggle(true);
    engine->slider_lazy_stroke_value = slider(0.5f);
    auto& follow = Node::create("follow", widgets_).addComponent<Ue_edittext>();
    follow.value = "1";
    engine->toggle_lazy_stroke_smooth = Handle<Ue_edittext>(&follow);
    press(over(-1.0f, 0.0f));
    moveTo(over(-0.8f, 0.0f));  // inside the rope: the lazy point stays
    EXPECT_NEAR(engine->lazy_pos.x, -1.0f, 1e-4f);
    // The finger is 1.5 away from -1, more than the rope, so the point goes to 0.5 - 0.5 = 0.
    moveTo(over(0.5f, 0.0f));  // factor 1: one rope length behind the finger
    EXPECT_NEAR(engine->lazy_pos.x, 0.0f, 1e-4f);
    follow.value = "not a number";  // counts as 0: the point stays
    moveTo(over(1.5f, 0.0f));
    EXPECT_NEAR(engine->lazy_pos.x, 0.0f, 1e-4f);
    release();
}

// Every sculpt tool with every brush type and mirror copies: the stroke ends with one undo step
// that restores the mesh byte for byte.
TEST_F(SculpterStroke, EveryToolAndBrushTypeUndoesExactly) {
    engine->toggle_use_symmetry->isOn = true;
    select(engine->groupe_symmetry_axis, 0);
    const auto start = positions();
    const auto startColours = copyOf(mesh->colors());
    for (int tool = 0; tool < int(palette->tools.size()); ++tool) {
        // Tools of other types do not sculpt through this path, so they are left out.
        if (palette->tools[std::size_t(tool)].tool_type != sculptToolsSelection::tool_type::sculpter) continue;
        for (int type = 0; type < 5; ++type) {
            selectTool(tool);
            select(engine->groupe_brush_type, type);
            const std::size_t steps = undoSteps();
            press(over(-0.8f, 0.1f));
            // Runs from x = -0.8 to 0.4, across the mirror plane at x = 0. There the brush and its
            // copy touch the same vertices, which the undo record has to restore to their first
            // values.
            for (int i = 1; i <= 4; ++i) moveTo(over(-0.8f + 0.3f * i, 0.1f + 0.05f * i));
            release();
            const std::string name = palette->tools[std::size_t(tool)].id + " type " + std::to_string(type);
            ASSERT_LE(undoSteps(), steps + 1) << name;
            // Some combinations may record nothing, and then there is no step of this stroke to
            // take back.
            if (undoSteps() == steps + 1) manager->undoRedo(-1);
            // Asserted, not just expected, because each combination starts from this mesh and a
            // remainder would make the later ones fail as well.
            ASSERT_TRUE(sameBytes<Vector3>(start, mesh->vertices())) << name;
            ASSERT_TRUE(sameBytes<Color>(startColours, mesh->colors())) << name;
        }
    }
}

TEST_F(SculpterStroke, MirrorCopySculptsTheOtherSide) {
    engine->toggle_use_symmetry->isOn = true;
    select(engine->groupe_symmetry_axis, 0);  // X, object axes
    press(over(1.5f, -0.5f));
    moveTo(over(1.5f, 0.5f));
    release();
    const auto v = mesh->vertices();
    auto at = [&](float x, float z) {
        return v[std::size_t(std::lround((z + 3) * 10) * 61 + std::lround((x + 3) * 10))];
    };
    EXPECT_GT(at(1.5f, 0.0f).y, 0.0f);
    // Allows for the last bits of rounding in the mirrored copy. The line below is exact: x = 0 is
    // 1.5 from both strokes, so it must not be touched.
    EXPECT_FLOAT_EQ(at(-1.5f, 0.0f).y, at(1.5f, 0.0f).y);
    EXPECT_EQ(at(0.0f, 0.0f).y, 0.0f);
}

TEST_F(SculpterStroke, DynamicTopologyStepRunsOnlyWhenOnAndForToolsThatUseIt) {
    struct Case {
        const char* name;
        int tool;
        bool on;
        bool runs;
    };
    const Case cases[] = {
        {"off", 0, false, false},
        {"on", 0, true, true},
        {"on, mask tool", SculptToolList::kMaskIndex, true, false},
        {"on, paint tool", SculptToolList::kPaintIndex, true, false},
    };
    for (const Case& c : cases) {
        // Counts from zero for each case. The check asks whether the step ran, not how often, as
        // that depends on the frames.
        int steps = 0;
        engine->dynameshActive = [&c] { return c.on; };
        engine->dynamesh = [&steps] { ++steps; };
        selectTool(c.tool);
        stroke(-1.0f, 1.0f, 4);
        EXPECT_EQ(steps > 0, c.runs) << c.name;
    }
    // Both callbacks refer to variables of the loop above that no longer exist, so they are
    // cleared before anything can call them again.
    engine->dynameshActive = nullptr;
    engine->dynamesh = nullptr;
}

}  // namespace
}  // namespace morvane::sculpt_test
