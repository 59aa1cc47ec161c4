/*
 * Checks the list of saved curves beside the curve editor: loading, applying, saving and deleting.
 * Built-in curves come from a JSON text on the list, the user's own from an entry in the
 * preferences; both land in loaded_curves, with one row for each in items. A tap on a row puts its
 * curve into the editor, and a long press asks through the message dialog before deleting. Only
 * the user's curves go back into the entry.
 */
#include "CurveEditorFixture.h"

#include "core/FeedbackComponents.h"
#include "core/FeedbackLayer.h"
#include "core/Message.h"
#include "core/MessageView.h"
#include "core/popMessage.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/canvas/Polyline.h"
#include "platform/canvas/UiText.h"
#include "platform/store/Json.h"
#include "ui/KitComponents.h"
#include "ui/Ue_bezier_preview_curve.h"
#include "ui/Ue_bezier_saveload.h"
#include "ui/Ue_longtap.h"
#include "ui/Ue_new_highlight.h"

namespace morvane::test {
namespace {

class SavedCurves : public CurveEditorFixture {
protected:
    // The dialog for deletions is built from panel files, so the component types those panels name
    // have to be registered before the loader runs.
    void SetUp() override {
        CurveEditorFixture::SetUp();
        registerFeedbackComponents(components);
        registerKitComponents(components);
        PanelLoader loader(components, methods, MORVANE_SOURCE_DIR "/assets/panels");
        ASSERT_TRUE(buildFeedbackLayer(loader));
    }
    // Dialog, template and popMessage are reached through statics and would outlast the test, so
    // they are cleared before the base fixture takes its nodes down.
    void TearDown() override {
        Message::close();
        Message::setTemplate(FeedbackTemplate());
        popMessage::unregister();
        CurveEditorFixture::TearDown();
    }
    // The list under the editor: rows copied from a template with a line preview and its
    // border, a long-tap button and a new-item highlight.
    Ue_bezier_saveload& makeList(const std::string& builtIn = {}) {
        // The editor comes first, since the list is placed under the same parent and needs a
        // pointer to it.
        makeEditor();
        Node& root = *editor->node().parent();
        Node& items = box(root, "Items", {360, 150}, {600, 200}, false).node();
        Node& rows = box(items, "Rows", {300, 100}, {600, 200}, false).node();
        Node& row = box(items, "Row", {0, 0}, {100, 100}).node();
        row.addComponent<Ue_longtap>();
        auto& highlight = row.addComponent<Ue_new_highlight>();
        highlight.highlight_template = NodeHandle(&box(root, "Glow", {0, 0}, {10, 10}).node());
        row.addComponent<Polyline>();
        auto& preview = row.addComponent<Ue_bezier_preview_curve>();
        preview.my_border = NodeHandle(&box(row, "Border", {50, 50}, {100, 100}).node());
        row.setActive(false);  // a template: its components never run
        auto& list = root.addComponent<Ue_bezier_saveload>();
        list.id = "falloff";
        list.built_in_curves = builtIn;
        list.ue_Bezier_Container = editor;
        list.container_items = NodeHandle(&rows);
        list.item_template = NodeHandle(&row);
        // The link goes both ways: the list applies curves to the editor, and the editor hands its
        // curve to the list when saving.
        editor->ue_Bezier_Saveload = &list;
        return list;
    }
    static std::string curveJson(std::vector<Vector2> knots, bool prefab = false) {
        Ue_bezier_container::BezierCurve c;
        for (Vector2 k : knots) c.points.push_back({k.x, k.y, 0});
        c.prefab = prefab;
        // The knots serve as the preview here; a curve saved by the editor carries its drawn
        // samples instead.
        c.preview_points = c.points;
        return toJsonText(c.toJson());
    }
    static std::string curvesJson(const std::vector<std::string>& curves) {
        std::string out = R"({"curves":[)";
        for (std::size_t i = 0; i < curves.size(); ++i) out += (i ? "," : "") + curves[i];
        return out + "]}";
    }
    // The entry's key ends in the list's id, set to "falloff" in makeList().
    std::string entry() { return prefs->getString("bezier_curves_falloff"); }
    // Test curves differ in the height of their first point, so these heights show which curves
    // are listed and in what order.
    static std::vector<float> firstYs(const Ue_bezier_saveload& list) {
        std::vector<float> out;
        for (const auto& c : list.loaded_curves.curves) out.push_back(c.points.front().y);
        return out;
    }
    // Presses the dialog's button (0 yes, 1 no, 2 cancel).
    static void answer(int which) {
        Node* dialog = Message::instance();
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(dialog);
        auto* view = dialog->getComponent<MessageView>();
        Node* button = which == 0 ? view->yes_ok.get() : which == 1 ? view->cancel_No.get() : view->cancelBtn.get();
        ASSERT_TRUE(button);
        button->getComponent<Button>()->press();
    }

    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
};

TEST_F(SavedCurves, NoEntryAndNoBuiltInsLeaveTheEditorsOwnCurve) {
    // The editor's own value and the list's entry are separate keys, so an empty list must not
    // touch this curve.
    prefs->setString(UIComponent::makeKey(UIComponent::Type::BezierCurve, "falloff", 0), curveJson({{0, 0.3f}, {1, 0.6f}}));
    Ue_bezier_saveload& list = makeList();
    frame();
    EXPECT_TRUE(list.loaded_curves.curves.empty());
    EXPECT_TRUE(list.items.empty());
    expectKnots(knots(), {{0, 0.3f}, {1, 0.6f}}, "its own stored curve");
}

TEST_F(SavedCurves, BuiltInsLeadTheListAreAppliedAndAreNeverStored) {
    prefs->setString("bezier_curves_falloff", curvesJson({curveJson({{0, 0.5f}, {1, 0.5f}})}));  // U
    Ue_bezier_saveload& list = makeList(curvesJson({curveJson({{0, 0.1f}, {1, 1}}), curveJson({{0, 0.2f}, {1, 1}})}));
    frame();
    EXPECT_EQ(firstYs(list), (std::vector<float>{0.1f, 0.2f, 0.5f})) << "A, B, then U";
    // The built-in text itself says prefab false, so the list sets the mark while loading. That
    // mark later decides on the border, on deletion and on what is stored.
    EXPECT_TRUE(list.loaded_curves.curves[0].prefab);
    EXPECT_FALSE(list.loaded_curves.curves[2].prefab);
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_TRUE(list.items[0].ui->findChild("Border")->activeSelf()) << "built-in rows have a border";
    EXPECT_FALSE(list.items[2].ui->findChild("Border")->activeSelf());
    expectKnots(knots(), {{0, 0.1f}, {1, 1}}, "the editor takes A");
    // Applying a curve at start counts as a change of the editor's value, though not of the list's
    // entry.
    EXPECT_NE(stored().find("0.1"), std::string::npos) << "and stores it as its value";

    editor->set_points({{0, 0.7f, 0}, {1, 0.7f, 0}});
    editor->save_curve_item();  // V
    ASSERT_EQ(list.items.size(), 4u);
    EXPECT_TRUE(list.items.back().ui->getComponent<Ue_new_highlight>()->active) << "the new row is highlighted";
    const Json written = Json::parse(entry());
    // Positions differ between list and entry: U is third in the list behind A and B, but first in
    // the entry.
    ASSERT_EQ(written["curves"].size(), 2u) << "U and V only: " << entry();
    EXPECT_NEAR(written["curves"][0]["points"][0]["y"].get<float>(), 0.5f, 1e-5f);
    EXPECT_NEAR(written["curves"][1]["points"][0]["y"].get<float>(), 0.7f, 1e-4f);
    EXPECT_FALSE(written["curves"][1]["prefab"].get<bool>());
    EXPECT_TRUE(written["curves"][1]["controls_left"].empty());
    EXPECT_FALSE(written["curves"][1]["preview_points"].empty()) << "the samples as drawn go with the saved curve";

    list.items[1].ui->getComponent<Ue_longtap>()->onClick.invoke();
    expectKnots(knots(), {{0, 0.2f}, {1, 1}}, "a tap applies B");
}

TEST_F(SavedCurves, DeletingAsksFirstAndBuiltInsCannotBeDeleted) {
    prefs->setString("bezier_curves_falloff", curvesJson({curveJson({{0, 0.5f}, {1, 0.5f}}), curveJson({{0, 0.6f}, {1, 1}})}));
    Ue_bezier_saveload& list = makeList(curvesJson({curveJson({{0, 0.1f}, {1, 1}})}));
    frame();
    ASSERT_EQ(list.items.size(), 3u);
    // Row 0 is the built-in curve, and the dialog must not even open for it.
    list.items[0].ui->getComponent<Ue_longtap>()->onLongPress.invoke();
    EXPECT_FALSE(Message::instance()) << "a long press on a built-in row does nothing";

    const std::string before = entry();
    // No and cancel must both leave the entry and the rows as they were.
    for (int refusal : {1, 2}) {
        list.items[1].ui->getComponent<Ue_longtap>()->onLongPress.invoke();
        ASSERT_TRUE(Message::instance());
        answer(refusal);
        frame();
        EXPECT_EQ(entry(), before);
        EXPECT_EQ(list.items.size(), 3u);
    }
    // Row 1 is the user's first curve, at index 0 of the entry. Taking the row number as the
    // entry's index would delete the curve at 0.6 instead of the one at 0.5.
    list.items[1].ui->getComponent<Ue_longtap>()->onLongPress.invoke();
    answer(0);
    EXPECT_EQ(list.items.size(), 2u);
    EXPECT_EQ(firstYs(list), (std::vector<float>{0.1f, 0.6f}));
    const Json written = Json::parse(entry());
    ASSERT_EQ(written["curves"].size(), 1u);
    EXPECT_NEAR(written["curves"][0]["points"][0]["y"].get<float>(), 0.6f, 1e-5f);
}

TEST_F(SavedCurves, AnUnreadableEntryGivesNoUserCurves) {
    // Both sources are bad in different ways: the entry is no JSON at all, while the built-in text
    // parses but has a number where the list should be.
    prefs->setString("bezier_curves_falloff", "{broken");
    Ue_bezier_saveload& list = makeList(R"({"curves": 5})");
    frame();
    EXPECT_TRUE(list.loaded_curves.curves.empty());
}

}  // namespace
}  // namespace morvane::test
