/*
 * Covers the node tree: sibling order, path and tag lookup, inherited activity, change notices and
 * destruction. Structural changes take effect at once, so tests read the tree straight after each
 * call. Destruction has two stages: destroy detaches the node, empties the handles to it and runs
 * the closing hooks, while the memory is released during the next frame. Recorders and handles
 * make both stages visible.
 */
#include "platform/scene/Scene.h"
#include "SceneFixture.h"

namespace morvane {
namespace {

using NodeTest = SceneFixture;

std::vector<std::string> childNames(const Node& n) {
    std::vector<std::string> out;
    for (const auto& c : n.children()) out.push_back(c->name());
    return out;
}

TEST_F(NodeTest, SiblingOrderPathsTagsAndLayers) {
    Node& root = Node::create("root");
    Node& a = Node::create("a", &root);
    Node& b = Node::create("b", &root);
    Node& c = Node::create("c", &root);
    EXPECT_EQ(c.siblingIndex(), 2);
    c.setAsFirstSibling();
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"c", "a", "b"}));
    c.setSiblingIndex(99);  // clamped
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"a", "b", "c"}));
    // The index is the final position once the node has been taken out: a leaves {a,b,c} and lands
    // at 1, giving {b,a,c}.
    a.setSiblingIndex(1);
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(b.siblingIndex(), 0);

    Node& deep = Node::create("deep", &Node::create("x", &a));
    EXPECT_EQ(root.findChild("a/x/deep"), &deep);
    EXPECT_EQ(root.findChild("a/missing"), nullptr);
    EXPECT_EQ(root.findChild(""), &root);
    // Without a leading slash the path may start below a root; here x is two levels down.
    EXPECT_EQ(Scene::find("x/deep"), &deep);
    EXPECT_EQ(Scene::find("/root/a/x/deep"), &deep);
    EXPECT_EQ(Scene::find("/a/x/deep"), nullptr);  // anchored at a root
    deep.setTag("Player");
    EXPECT_EQ(Scene::findWithTag("Player"), &deep);
    a.setActive(false);  // scene-wide searches see active nodes only; child paths see all
    EXPECT_EQ(Scene::find("x/deep"), nullptr);
    EXPECT_EQ(Scene::findWithTag("Player"), nullptr);
    EXPECT_EQ(root.findChild("a/x/deep"), &deep);
    EXPECT_EQ(deep.tag(), "Player");
    EXPECT_EQ(Node::create("fresh").tag(), "Untagged");

    deep.setLayer(23);
    EXPECT_EQ(deep.layer(), 23);
    EXPECT_EQ(layerBit(23), 1u << 23);
    // Bits run from 0 to 31. Shifting a 32-bit value by 32 is undefined in C++, so an out-of-range
    // layer has to give an empty mask.
    EXPECT_EQ(layerBit(32), 0u);
    EXPECT_NE(a.instanceId(), b.instanceId());
}

TEST_F(NodeTest, ActiveInHierarchyFollowsAncestors) {
    Node& root = Node::create("root");
    Node& mid = Node::create("mid", &root);
    Node& leaf = Node::create("leaf", &mid);
    root.setActive(false);
    EXPECT_TRUE(leaf.activeSelf());
    EXPECT_FALSE(leaf.activeInHierarchy());
    // As a root, the leaf depends on its own flag alone, which was never cleared, so it becomes
    // active although its old root is still hidden.
    leaf.setParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy());
    leaf.setParent(&mid);
    EXPECT_FALSE(leaf.activeInHierarchy());
    root.setActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    EXPECT_TRUE(leaf.isChildOf(root));
    EXPECT_FALSE(root.isChildOf(leaf));
}

TEST_F(NodeTest, HierarchyChangesReachLiveComponents) {
    Node& list = Node::create("list");
    Node& other = Node::create("other");
    list.addComponent<Recorder>(log, "list");
    other.addComponent<Recorder>(log, "other");
    Node& a = Node::create("a", &list);
    Node& b = Node::create("b", &list);
    b.addComponent<Recorder>(log, "b");
    // Building the tree has already logged hooks; only the moves below should count.
    log.clear();
    b.setAsFirstSibling();
    b.setAsFirstSibling();  // no move, no news
    a.setParent(&other);
    b.setParent(&other, false);
    a.destroy();
    // By call: the first reorder gives one notice to list; moving a tells list, then other; moving
    // b tells b itself, then list, then other; destroying a tells other. Node a has no Recorder,
    // so its own parent change leaves no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"list.childrenChanged", "list.childrenChanged", "other.childrenChanged",
                                             "b.parentChanged", "list.childrenChanged", "other.childrenChanged",
                                             "other.childrenChanged"}));
}

class DestructorProbe : public Cloneable<DestructorProbe> {
public:
    explicit DestructorProbe(bool& freed) : freed_(&freed) {}
    // Reports the actual release of memory, as opposed to the onDestroy hook, which runs earlier.
    // The flag must outlive the component.
    ~DestructorProbe() override { *freed_ = true; }

private:
    bool* freed_;
};

TEST_F(NodeTest, DestroyedNodeReadsEmptyAtOnceAndIsFreedAtFrameEnd) {
    Node& root = Node::create("root");
    Node& doomed = Node::create("doomed", &root);
    Node& child = Node::create("child", &doomed);
    bool freed = false;
    child.addComponent<DestructorProbe>(freed);
    Recorder& rec = child.addComponent<Recorder>(log, "r");
    const NodeHandle handle(&doomed);
    // Handles to a descendant and to its component check that destroying a node empties references
    // to its whole subtree, not just to itself.
    const NodeHandle childHandle(&child);
    const Handle<Recorder> recHandle(&rec);
    frame();
    log.clear();

    doomed.destroy();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recHandle);
    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_EQ(root.findChild("doomed"), nullptr);
    // Both hooks run inside destroy, disable before destroy, without waiting for a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"r.onDisable", "r.onDestroy"}));
    EXPECT_FALSE(freed);  // memory stays until the frame ends
    doomed.destroy();     // twice is harmless
    frame();
    EXPECT_TRUE(freed);
    EXPECT_EQ(log.size(), 2u);  // no update after destruction
}

// A component whose onDisable destroys its own node while that node is being destroyed.
class DestroysOwnNodeOnDisable : public Component {
protected:
    // Re-enters destroy while the outer call is still running, so the inner call must not detach
    // the node a second time.
    void onDisable() override { node().destroy(); }
};

TEST_F(NodeTest, DestroyFromOwnDisableHookDetachesOnce) {
    Node& other = Node::create("other");
    Node& doomed = Node::create("doomed");
    doomed.addComponent<DestroysOwnNodeOnDisable>();
    const NodeHandle otherHandle(&other);
    frame();

    doomed.destroy();
    ASSERT_TRUE(otherHandle);
    // Only doomed may leave the root list; detaching twice could take its neighbour with it.
    EXPECT_EQ(Scene::roots().size(), 1u);
    EXPECT_EQ(Scene::roots().front().get(), &other);
    frame();
    EXPECT_TRUE(otherHandle);
}

TEST_F(NodeTest, DestroyedComponentLeavesItsNode) {
    Node& n = Node::create("n");
    Recorder& rec = n.addComponent<Recorder>(log, "r");
    const Handle<Recorder> h(&rec);
    EXPECT_EQ(n.getComponent<Recorder>(), &rec);
    // Only the component goes: the node stays usable and its component list is empty at once,
    // before any frame has run.
    rec.destroy();
    EXPECT_FALSE(h);
    EXPECT_EQ(n.getComponent<Recorder>(), nullptr);
    EXPECT_TRUE(n.components().empty());
    // Runs the frame-end release to show that the node copes with its component being freed.
    frame();
}

}  // namespace
}  // namespace morvane
