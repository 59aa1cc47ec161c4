/*
 * Checks the curve editor from the user's side and from its data. Tests build an editor in the
 * fixture, run a frame to set it up, then drag with a simulated pointer or call its setters. They
 * compare three results that must agree: the knots on screen, the JSON record in the preferences
 * and the snapshot that front evaluates. Positions are fractions of the editor's rectangle, with
 * (0, 0) at the lower left and (1, 1) at the upper right.
 */
#include "CurveEditorFixture.h"

#include "platform/gfx/Material.h"
#include "platform/store/Json.h"
#include "ui/CurveShaders.h"

namespace morvane::test {
namespace {

using CurveEditor = CurveEditorFixture;

TEST_F(CurveEditor, AFreshWidgetShowsTheDiagonalAndStoresNothing) {
    makeEditor();
    frame();
    // The second frame would show a write that comes only after set-up.
    frame();
    expectKnots(knots(), {{0, 0}, {1, 1}}, "fresh");
    EXPECT_EQ(stored(), "");
    EXPECT_NEAR(front->Evaluate(0.5f), 0.5f, 1e-3f);
    EXPECT_FALSE(editor->point_template->activeSelf()) << "the handle template is hidden";
    EXPECT_FALSE(editor->point_1->handle->activeSelf()) << "the corner knots are hidden";
    EXPECT_TRUE(editor->point_4->handle->activeSelf());
    EXPECT_GT(editor->curve_line->points().size(), 2u) << "the curve line is drawn";
    ASSERT_TRUE(editor->mat_fill);
    EXPECT_EQ(editor->mat_fill->getInt("_pointsCount"), editor->points_count);
    // The fill is a closed shape, so its count exceeds the curve's samples by two.
    EXPECT_EQ(editor->points_count, int(editor->curve_points.size()) + 2) << "the outline adds both lower corners";
}

TEST_F(CurveEditor, TheStartKnotSlidesOnlyVerticallyAndStopsAtTheTop) {
    makeEditor();
    frame();
    const Vector2 start = at(0, 0);
    press(start);
    ASSERT_TRUE(editor->draging);
    // The rectangle is 300 high on screen, so 90 up gives 0.3; the 120 to the right is dropped
    // because the start knot keeps its x.
    pointer(PointerPhase::Moved, start + Vector2(120, 90));
    expectKnots(knots(), {{0, 0.3f}, {1, 1}}, "moved right and up");
    // 900 up would be 3.0 and is held at 1. The pointer is now well outside, yet this does not
    // mark an end knot for deletion as it would an interior one.
    pointer(PointerPhase::Moved, start + Vector2(-200, 900));
    expectKnots(knots(), {{0, 1}, {1, 1}}, "stopped at the top");
    EXPECT_FALSE(editor->point_4->deletable);
    release(start + Vector2(-200, 900));
    EXPECT_FALSE(editor->draging);
    EXPECT_NEAR(front->Evaluate(0.0f), 1.0f, 1e-4f) << "the new snapshot is published";
    const Json json = Json::parse(stored());
    EXPECT_NEAR(json["points"][0]["y"].get<float>(), 1.0f, 1e-4f);
}

TEST_F(CurveEditor, AnInteriorKnotDraggedOutTurnsRedAndIsGoneWhenReleasedOutside) {
    makeEditor();
    frame();
    press(at(0.5f, 0.5f));  // a press on the rectangle adds a knot and drags it
    // The list holds interior knots only; knots() reports the start and end knots too, hence one
    // here and three below.
    ASSERT_EQ(editor->points.size(), 1u);
    expectKnots(knots(), {{0, 0}, {0.5f, 0.5f}, {1, 1}}, "added");
    Graphic* state = editor->points[0]->handle->child(0).getComponent<Graphic>();
    EXPECT_EQ(state->color(), Color(1, 1, 1, 1));
    // Below the rectangle the knot is merely marked: it drops out of the curve but stays in the
    // list, so moving back in can restore it. The removal happens on release.
    pointer(PointerPhase::Moved, at(0.5f, -0.2f));
    EXPECT_TRUE(editor->points[0]->deletable);
    EXPECT_EQ(state->color(), Color(1, 0, 0, 1));
    expectKnots(knots(), {{0, 0}, {1, 1}}, "the curve is drawn without it");
    pointer(PointerPhase::Moved, at(0.25f, 0.75f));
    EXPECT_EQ(state->color(), Color(1, 1, 1, 1));
    expectKnots(knots(), {{0, 0}, {0.25f, 0.75f}, {1, 1}}, "back in, it rejoins");
    // Leaving by the right side counts just as leaving by the bottom did.
    pointer(PointerPhase::Moved, at(1.3f, 0.5f));
    release(at(1.3f, 0.5f));
    EXPECT_TRUE(editor->points.empty());
    const Json json = Json::parse(stored());
    EXPECT_EQ(json["points"].size(), 2u) << "the stored curve no longer holds it";
}

TEST_F(CurveEditor, KnotsWithEqualXKeepTheOrderTheyWereAdded) {
    makeEditor();
    frame();
    // The upper knot comes first on purpose: ordering by y, or an unstable sort by x, could swap
    // the two. The check after a further frame covers a sort that is repeated while the editor
    // runs.
    editor->set_points({{0, 0, 0}, {0.5f, 0.8f, 0}, {0.5f, 0.2f, 0}, {1, 1, 0}});
    expectKnots(knots(), {{0, 0}, {0.5f, 0.8f}, {0.5f, 0.2f}, {1, 1}}, "equal x");
    frame();
    expectKnots(knots(), {{0, 0}, {0.5f, 0.8f}, {0.5f, 0.2f}, {1, 1}}, "a frame later");
}

TEST_F(CurveEditor, FlipMirrorsTheCurveAndResetRestoresTheDiagonal) {
    makeEditor();
    frame();
    // Flipping replaces x by 1 - x and keeps y, so the order turns round as well: the knot at 0.3
    // moves to 0.7 and the end heights 0.2 and 0.5 change places.
    editor->set_points({{0, 0.2f, 0}, {0.3f, 0.9f, 0}, {1, 0.5f, 0}});
    editor->flip();
    expectKnots(knots(), {{0, 0.5f}, {0.7f, 0.9f}, {1, 0.2f}}, "flipped");
    EXPECT_EQ(Json::parse(stored())["points"].size(), 3u);
    editor->reset();
    expectKnots(knots(), {{0, 0}, {1, 1}}, "reset");
    // Start and end knots are not forced to x = 0 and x = 1 when points are set from code.
    editor->set_points({{0.4f, 0.4f, 0}});
    expectKnots(knots(), {{0.4f, 0.4f}, {0.4f, 0.4f}}, "one point gives a start and an end knot at the same place");
}

TEST_F(CurveEditor, TheStoredRecordHasItsKeysInOrderAndEmptyLists) {
    makeEditor();
    frame();
    editor->set_smooth(0.25f);
    const Json json = Json::parse(stored());
    // The names are collected in the order of the stored text, so the comparison fails on a
    // changed order as well as on a missing key.
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"auto_smooth", "points", "controls_left", "controls_right", "smooth", "prefab",
                                              "preview_points"}));
    EXPECT_TRUE(json["controls_left"].empty());
    EXPECT_TRUE(json["controls_right"].empty());
    EXPECT_TRUE(json["preview_points"].empty());
    EXPECT_FALSE(json["prefab"].get<bool>());
    EXPECT_TRUE(json["auto_smooth"].get<bool>());
    // Equal positions mean that 0.25 follows the key directly. The quote in front of the name
    // keeps auto_smooth from matching.
    EXPECT_EQ(stored().find("\"smooth\":0.25"), stored().find("\"smooth\"")) << stored();
    EXPECT_EQ(front->snapshot()->smooth(), 0.25f);
    std::vector<std::string> pointKeys;
    for (const auto& [key, value] : json["points"][0].items()) pointKeys.push_back(key);
    EXPECT_EQ(pointKeys, (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(CurveEditor, SetUpTakesTheStoredCurveWithoutRewritingIt) {
    const std::string saved =
        R"({"auto_smooth":true,"points":[{"x":0,"y":0.25,"z":0},{"x":0.5,"y":1,"z":0},{"x":1,"y":0,"z":0}],)"
        R"("controls_left":[],"controls_right":[],"smooth":0.75,"prefab":false,"preview_points":[]})";
    // The record has to be there before the editor is built, because set-up reads it in the first
    // frame.
    prefs->setString(UIComponent::makeKey(UIComponent::Type::BezierCurve, "falloff", 0), saved);
    makeEditor();
    frame();
    // The whole text is compared, so a rewrite with the same numbers in another format would fail
    // too.
    EXPECT_EQ(stored(), saved) << "setting the slider during set-up stores nothing";
    EXPECT_EQ(editor->radius, 0.75f);
    EXPECT_EQ(slider->value, 0.75f);
    expectKnots(knots(), {{0, 0.25f}, {0.5f, 1}, {1, 0}}, "stored");
    EXPECT_NEAR(front->Evaluate(0.5f), 1.0f, 1e-4f);
    slider->Slider->setValue(0.5f);
    EXPECT_EQ(Json::parse(stored())["smooth"].get<float>(), 0.5f) << "after set-up the slider stores";
}

TEST_F(CurveEditor, AppliedRecordMovesTheSliderAndIsStoredOnlyWhole) {
    makeEditor();
    frame();
    const std::string before = stored();
    const auto snapshotBefore = front->snapshot();
    std::vector<std::string> storedWhileSliding;
    bool snapshotKept = true;
    // The listener runs in the middle of set_curve(), when the slider already has the new
    // smoothing. It notes the stored text and the snapshot at that moment, and both must still be
    // the old ones; they change once the new knots are in as well.
    slider->Onchange.add([&](float) {
        storedWhileSliding.push_back(stored());
        snapshotKept = snapshotKept && front->snapshot() == snapshotBefore;
    });
    Ue_bezier_container::BezierCurve record;
    record.smooth = 0.25f;
    record.points = {{0, 0.4f, 0}, {1, 0.9f, 0}};
    editor->set_curve(record);
    ASSERT_EQ(storedWhileSliding.size(), 1u) << "the slider moves as for a user change";
    EXPECT_EQ(storedWhileSliding[0], before) << "no record of the new smoothing with the old knots";
    EXPECT_TRUE(snapshotKept) << "no snapshot of the new smoothing with the old knots";
    EXPECT_EQ(slider->value, 0.25f);
    const Json json = Json::parse(stored());
    EXPECT_EQ(json["smooth"].get<float>(), 0.25f);
    expectKnots(knots(), {{0, 0.4f}, {1, 0.9f}}, "applied");
    EXPECT_NEAR(json["points"][0]["y"].get<float>(), 0.4f, 1e-4f);
    EXPECT_EQ(front->snapshot()->smooth(), 0.25f);
    // Holding back the slider's own store must end with set_curve(), or later changes by the user
    // would be lost.
    slider->Slider->setValue(0.5f);
    EXPECT_EQ(Json::parse(stored())["smooth"].get<float>(), 0.5f) << "afterwards the slider stores again";
}

TEST_F(CurveEditor, AnUnreadableStoredValueLeavesTheDefault) {
    // In turn: text that is no JSON, a points value that is no list, a coordinate that is no
    // number, and a list without points.
    for (const char* bad : {"not json", R"({"points": 3})", R"({"points":[{"x":"a"}]})", R"({"points":[]})"}) {
        prefs->setString(UIComponent::makeKey(UIComponent::Type::BezierCurve, "bad", 0), bad);
        makeEditor("bad");
        frame();
        expectKnots(knots(), {{0, 0}, {1, 1}}, bad);
        // The next round needs a new editor, as the stored value is read at set-up, so the old one
        // goes with its parent.
        editor->node().parent()->destroy();
    }
}

TEST_F(CurveEditor, SegmentsAreSampledBySpacingAtTheUiScale) {
    makeEditor("sampled", 10);
    frame();
    // The start knot and the end knot at the bottom: one straight segment across 300 units.
    editor->set_points({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(editor->curve_points.size(), 2u + 29u) << "30 steps of 10: 29 inner samples";
    editor->set_points({{0, 0, 0}, {1.0f / 3.0f, 0, 0}});
    EXPECT_EQ(editor->curve_points.size(), 2u + 9u) << "a segment of 100 with spacing 10 has 9 inner samples";
    // Zero would otherwise be a divisor for the number of steps, so it has to mean no inner
    // samples.
    editor->spacing = 0;
    editor->set_points({{0, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(editor->curve_points.size(), 2u) << "no spacing: only the knots";
}

TEST_F(CurveEditor, AResizedRectangleKeepsTheCurve) {
    makeEditor();
    frame();
    editor->set_points({{0, 0.2f, 0}, {0.6f, 0.7f, 0}, {1, 0.4f, 0}});
    // Knots belong to fractions, not to units: the one at 0.6 sat 180 units from the left of 300
    // and must now sit at 120 of 200.
    editor->node().getComponent<RectTransform>()->setSizeDelta({200, 120});
    frame();
    expectKnots(knots(), {{0, 0.2f}, {0.6f, 0.7f}, {1, 0.4f}}, "after the resize");
}

TEST_F(CurveEditor, FillOutlinesAreCutToWhatTheShaderTakes) {
    std::vector<Vector4> many;
    for (int i = 0; i < 1000; ++i) many.push_back(Vector4(float(i), 0, 0, 0));
    const std::vector<Vector4> fitted = CurveShaders::fitted(many);
    ASSERT_EQ(fitted.size(), std::size_t(CurveShaders::maxPoints));
    EXPECT_EQ(fitted.front().x, 0.0f);
    // The last point must survive the cut, so points are left out in between rather than dropped
    // from the tail.
    EXPECT_EQ(fitted.back().x, 999.0f);
}

}  // namespace
}  // namespace morvane::test
