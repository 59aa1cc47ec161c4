/*
 * Checks what a copied node tree shares with its source and what it owns. A copy carries over
 * names, tags, layers, placement, active flags and component values, while references between
 * copied objects are redirected to their counterparts through remapReferences. Sources are either
 * a NodeTemplate, whose tree stays inactive, or ordinary scene nodes. Hooks run on a copy only
 * once it is active in the scene.
 */
#include "platform/scene/CloneMap.h"
#include "platform/scene/NodeTemplate.h"
#include "SceneFixture.h"

namespace morvane {
namespace {

using InstantiateTest = SceneFixture;

/// Holds references inside and outside its tree, as widgets do.
class Widget : public Cloneable<Widget> {
public:
    NodeHandle label;
    NodeHandle outside;
    Widget* twin = nullptr;
    int value = 0;
    int awakes = 0;

    // Each reference has to be passed to the map, or the copy would keep pointing into the source
    // tree. A target that was not copied, such as outside, is left as it is.
    void remapReferences(const CloneMap& map) override {
        map.remap(label);
        map.remap(outside);
        map.remap(twin);
    }

protected:
    void awake() override { ++awakes; }
};

TEST_F(InstantiateTest, DeepCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    Node& elsewhere = Node::create("elsewhere");
    NodeTemplate tmpl("Row");
    Node& label = Node::create("label", &tmpl.root());
    label.setTag("Label");
    label.setLayer(5);
    label.transform().setLocalPosition({1, 2, 3});
    Node& hiddenPart = Node::create("hidden", &tmpl.root());
    hiddenPart.setActive(false);
    Widget& w = tmpl.root().addComponent<Widget>();
    Widget& w2 = label.addComponent<Widget>();
    w.label = NodeHandle(&label);
    w.outside = NodeHandle(&elsewhere);
    // Crosses from the root's component to one on a child, so remapping must also cover raw
    // component pointers between nodes.
    w.twin = &w2;
    w.value = 7;
    EXPECT_EQ(w.awakes, 0);  // templates never run hooks
    EXPECT_FALSE(tmpl.root().activeInHierarchy());

    Node& parent = Node::create("list");
    Node& copy = tmpl.instantiate(&parent);
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(copy.name(), "Row");
    Widget* cw = copy.getComponent<Widget>();
    ASSERT_NE(cw, nullptr);
    EXPECT_NE(cw, &w);
    EXPECT_EQ(cw->value, 7);
    // The template's count of 0 was copied, then the copy's own awake ran during instantiate
    // because its parent is active.
    EXPECT_EQ(cw->awakes, 1);
    Node* copiedLabel = copy.findChild("label");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(cw->label.get(), copiedLabel);
    EXPECT_EQ(cw->outside.get(), &elsewhere);
    EXPECT_EQ(cw->twin, copiedLabel->getComponent<Widget>());
    EXPECT_EQ(copiedLabel->tag(), "Label");
    EXPECT_EQ(copiedLabel->layer(), 5);
    EXPECT_EQ(copiedLabel->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(copy.findChild("hidden")->activeSelf());
    EXPECT_EQ(w.awakes, 0);

    // Copies are independent of each other and of the original.
    Node& second = Node::instantiate(copy, nullptr);
    second.getComponent<Widget>()->value = 9;
    EXPECT_EQ(cw->value, 7);
    // One Widget on the copied root and one on its label; both nodes are active, so either flag
    // value finds two.
    EXPECT_EQ(second.getComponentsInChildren<Widget>().size(), 2u);
    EXPECT_EQ(second.getComponentsInChildren<Widget>(false).size(), 2u);
}

TEST_F(InstantiateTest, WorldPlacementKeptOnRequest) {
    Node& source = Node::create("source");
    source.transform().setLocalPosition({3, 0, 0});
    Node& parent = Node::create("parent");
    parent.transform().setLocalPosition({0, 10, 0});
    const Node& local = Node::instantiate(source, &parent, false);
    const Node& world = Node::instantiate(source, &parent, true);
    // Without keeping the world placement, (3,0,0) is read as local and the parent adds (0,10,0).
    // With it, the copy stays at (3,0,0) in the world.
    EXPECT_TRUE(Vector3::ApproxEqual(local.transform().position(), {3, 10, 0}));
    EXPECT_TRUE(Vector3::ApproxEqual(world.transform().position(), {3, 0, 0}));
}

TEST_F(InstantiateTest, HiddenSceneTemplateGivesHiddenCopies) {
    Node& container = Node::create("container");
    Node& rowTemplate = Node::create("row", &container);
    rowTemplate.addComponent<Recorder>(log, "t");
    rowTemplate.setActive(false);
    // Drops the hooks the source ran while it was still active, so what follows comes from the
    // copy.
    log.clear();
    Node& row = Node::instantiate(rowTemplate, &container);
    EXPECT_FALSE(row.activeInHierarchy());
    EXPECT_TRUE(log.empty());
    row.setActive(true);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"t.awake", "t.onEnable", "t.start", "t.update", "t.lateUpdate"}));
    // The source holds index 0 and the copy is appended after it.
    EXPECT_EQ(row.siblingIndex(), 1);
}

}  // namespace
}  // namespace morvane
