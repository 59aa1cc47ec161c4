/*
 * Checks the fading highlight behind a control and the read-out that names a picked object. The
 * highlight tests drive time by hand through frame lengths and watch a copy of a template node
 * lose alpha, then check that copy and component are both gone. The read-out test passes a record
 * to set_object and reads three texts, which follow only when update_ui runs.
 */
#include "KitFixture.h"

#include "core/Objects.h"
#include "core/Translator.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/NodeTemplate.h"
#include "ui/Ue_new_highlight.h"
#include "ui/Ue_object_selection.h"

#include <vector>

namespace morvane::test {
namespace {

using Highlight = KitFixture;

TEST_F(Highlight, FadesInTenStepsBehindTheControlAndGoes) {
    frame();  // the clock's first frame has no length
    NodeTemplate templ("Glow");
    templ.root().addComponent<RectTransform>();
    templ.root().addComponent<UiImage>().setColor(Color(1, 1, 0, 1));
    Node& control = box(canvasNode(), "Row").node();
    box(control, "Label");
    auto& h = control.addComponent<Ue_new_highlight>();
    h.highlight_template = NodeHandle(&templ.root());
    // Left unset in the next test, where the highlight then goes at its first frame without
    // leaving a copy under the control.
    h.active = true;
    frame(0.01);
    ASSERT_TRUE(h.obj);
    EXPECT_EQ(h.obj->siblingIndex(), 0) << "drawn behind the control's other children";
    std::vector<float> alphas{h.img->color().a};
    // The highlight destroys itself and its image, so the reference h must not be used at the end.
    // These handles are taken while both exist and turn false once their targets are gone.
    Handle<Graphic> image = h.img;
    Handle<Ue_new_highlight> self(&h);
    for (int i = 0; i < 9; ++i) {
        // The float 0.1 is slightly above the double 0.1, so a frame of exactly 0.1 would end just
        // short of a step. Nine frames of 0.105 add up to 0.945, still under ten steps, so each
        // frame brings one step and the alphas run from 1.0 down to 0.1.
        frame(0.105);  // a little over the step, which is a float tenth
        alphas.push_back(image->color().a);
    }
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(alphas[std::size_t(i)], 1.0f - float(i) / 10.0f, 1e-5f);
    EXPECT_EQ(image->color().r, 1.0f) << "the colour is kept";
    frame(0.105);
    EXPECT_FALSE(image) << "gone after fade_speed";
    EXPECT_FALSE(self);
    EXPECT_EQ(control.childCount(), 1u);
}

TEST_F(Highlight, AnInactiveHighlightRemovesItself) {
    NodeTemplate templ("Glow");
    templ.root().addComponent<RectTransform>();
    Node& control = box(canvasNode(), "Row").node();
    Handle<Ue_new_highlight> h(&control.addComponent<Ue_new_highlight>());
    h->highlight_template = NodeHandle(&templ.root());
    frame();
    EXPECT_FALSE(h);
    EXPECT_EQ(control.childCount(), 0u);
}

TEST_F(Highlight, ObjectReadOutNamesThePickedObjectOrNone) {
    Node::create("Translator").addComponent<Translator>(Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang"));
    Node& row = box(canvasNode(), "Row").node();
    auto& sel = row.addComponent<Ue_object_selection>();
    sel.title = "@cancel";
    sel.text_title = &box(row, "Title").node().addComponent<UiText>();
    sel.text_object_name = &box(row, "Name").node().addComponent<UiText>();
    sel.text_object_id = &box(row, "Id").node().addComponent<UiText>();
    frame();
    EXPECT_EQ(sel.text_title->text(), "Cancel");
    // With no object set, the name falls back to a word and the id to a row of marks, so neither
    // text is left empty.
    EXPECT_EQ(sel.text_object_name->text(), "None");
    EXPECT_EQ(sel.text_object_id->text(), "######");

    auto mesh = std::make_shared<Mesh>();
    Node& node = Node::create("Head");
    node.addComponent<MeshRenderer>(mesh, std::make_shared<Material>(nullptr, "Head"));
    std::string error;
    auto record = ObjectsManager::Objects::create(&node, mesh, node.getComponent<MeshRenderer>()->material(), false,
                                                  Vector3::one, Vector3::zero, Vector3::zero, std::nullopt, std::nullopt,
                                                  std::nullopt, ObjectsManager::Object_type::topology, &error);
    ASSERT_TRUE(record) << error;
    // Set by hand so that the printed id is known beforehand.
    record->id = 4719283;
    sel.set_object(record.get());
    EXPECT_EQ(sel.text_object_name->text(), "None") << "texts change only at the next update";
    sel.update_ui();
    EXPECT_EQ(sel.text_object_name->text(), "Head");
    EXPECT_EQ(sel.text_object_id->text(), "4719283");
    record.reset();
    node.destroy();
    sel.update_ui();
    EXPECT_EQ(sel.text_object_name->text(), "None") << "a record whose node is gone reads as no object";
}

}  // namespace
}  // namespace morvane::test
