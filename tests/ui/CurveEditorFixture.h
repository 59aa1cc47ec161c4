/*
 * Wires the curve editor's node tree by hand and gives tests a way to point at it, read its knots
 * and read its saved text. makeEditor has to run first, because it sets the pointers the readers
 * follow. Tests work in normalised coordinates, which become screen pixels for pointer input and
 * are compared directly with the editor's normalised knots.
 */
#pragma once
// A curve widget built in code: the front (Ue_bezier) at the root, a 300 x 300 editing
// rectangle centred on the screen carrying the editor, a knot handle template, the curve line,
// the fill image, and a smoothing slider.

#include "KitFixture.h"

#include "platform/canvas/Polyline.h"
#include "platform/canvas/Slider.h"
#include "ui/MySlider_.h"
#include "ui/Ue_bezier.h"
#include "ui/Ue_bezier_container.h"
#include "ui/Ue_bezier_point.h"

namespace morvane::test {

class CurveEditorFixture : public KitFixture {
protected:
    static constexpr Vector2 kCentre{360, 640};
    // With this side and centre, normalised (0, 0) is screen (210, 490) and (1, 1) is (510, 790).
    static constexpr float kSide = 300;

    Ue_bezier_container& makeEditor(const std::string& id = "falloff", float spacing = 8) {
        Node& root = box(canvasNode(), "Curve", {360, 640}, {720, 1280}, false).node();
        front = &root.addComponent<Ue_bezier>();
        RectTransform& rect = box(root, "Rect", kCentre, {kSide, kSide});
        Node& knot = box(rect.node(), "Knot", {0, 0}, {40, 40}).node();
        knot.addComponent<Ue_bezier_point>();
        // Child positions count from the parent's lower left corner, so (20, 20) is the middle of
        // the 40 x 40 knot.
        box(knot, "State", {20, 20}, {30, 30});
        RectTransform& line = box(rect.node(), "Line", {0, 0}, {kSide, kSide}, false);
        // Opposite corner anchors with a zero size delta make the line cover the rectangle
        // exactly, so both span the same area.
        line.setAnchors({0, 0}, {1, 1});
        line.setSizeDelta({0, 0});
        auto& polyline = line.node().addComponent<Polyline>();
        RectTransform& fill = box(rect.node(), "Fill", {0, 0}, {kSide, kSide});
        fill.setAnchors({0, 0}, {1, 1});
        fill.setSizeDelta({0, 0});
        Node& sliderNode = box(root, "Smooth", {360, 200}, {300, 40}).node();
        slider = &sliderNode.addComponent<MySlider_>();
        // The suffix keeps the slider's Id apart from the curve's: "falloff" gives
        // "falloff_smooth".
        slider->Id = id + "_smooth";
        slider->max = 1;
        slider->value = 0.5f;
        slider->Slider = &sliderNode.addComponent<Slider>();
        editor = &rect.node().addComponent<Ue_bezier_container>();
        editor->Id = id;
        editor->spacing = spacing;
        editor->point_template = NodeHandle(&knot);
        editor->curve_line = &polyline;
        editor->image_bezier_fill = fill.node().getComponent<Graphic>();
        editor->slider_smooth = slider;
        front->ue_Bezier_Container = editor;
        return *editor;
    }
    /// Screen position of a normalised point of the rectangle.
    static Vector2 at(float x, float y) { return kCentre + Vector2((x - 0.5f) * kSide, (y - 0.5f) * kSide); }
    std::string stored() const {
        return prefs->getString(UIComponent::makeKey(UIComponent::Type::BezierCurve, editor->Id, 0));
    }
    std::vector<Vector3> knots() const { return editor->normalised_knots(); }
    static void expectKnots(const std::vector<Vector3>& got, const std::vector<Vector2>& expected, const char* what) {
        // Stops this helper on a length mismatch, so the loop never indexes past the shorter list.
        ASSERT_EQ(got.size(), expected.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // A tolerance of 1e-4 is 0.03 pixels on the 300 pixel side.
            EXPECT_NEAR(got[i].x, expected[i].x, 1e-4f) << what << " knot " << i;
            EXPECT_NEAR(got[i].y, expected[i].y, 1e-4f) << what << " knot " << i;
        }
    }

    Ue_bezier* front = nullptr;
    Ue_bezier_container* editor = nullptr;
    MySlider_* slider = nullptr;
};

}  // namespace morvane::test
