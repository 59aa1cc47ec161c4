/*
 * Checks how collapsible sections start, toggle and take a state set from code. Each test builds
 * sections as boxes with a content child and an arrow, runs one frame so that they take their
 * starting state, and then compares the live nodes with what the preferences hold. The stored
 * state is the thing to watch: a toggle writes it, while a fold caused by a neighbour or by
 * set_collapsed does not.
 */
#include "KitFixture.h"

#include "platform/canvas/VerticalLayoutGroup.h"
#include "ui/Ue_components.h"
#include "ui/Ue_container_collapsable.h"

#include <cmath>

namespace morvane::test {
namespace {

class Sections : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Node::create("Kit").addComponent<Ue_components>();
    }
    Ue_container_collapsable& section(Node& parent, const std::string& id, bool startCollapsed, bool foldOthers) {
        Node& node = box(parent, "Section " + id).node();
        auto& s = node.addComponent<Ue_container_collapsable>();
        s.Id = id;
        s.start_collapsed = startCollapsed;
        s.collapse_on_expand_neighbors = foldOthers;
        s.content = NodeHandle(&box(node, "Content").node());
        s.image_icon = &box(node, "Arrow", {0, 0}, {24, 24});
        return s;
    }
    bool storedCollapsed(const std::string& id) {
        return prefs->getInt(UIComponent::makeKey(UIComponent::Type::ContainerCollapse, id, 0)) != 0;
    }
    bool hasStored(const std::string& id) { return prefs->hasKey(UIComponent::makeKey(UIComponent::Type::ContainerCollapse, id, 0)); }
};

TEST_F(Sections, ExpandingOneFoldsItsNeighboursWithoutStoringTheirFold) {
    Node& panel = box(canvasNode(), "Panel", {360, 640}, {400, 800}, false).node();
    panel.addComponent<VerticalLayoutGroup>();
    Ue_container_collapsable& first = section(panel, "first", true, true);
    Ue_container_collapsable& second = section(panel, "second", false, false);
    frame();
    EXPECT_FALSE(first.content->activeSelf());
    // A turn of -90 can be reported as -90 or as 270. Adding 360 and taking the remainder gives
    // 270 for both: -90 + 360 = 270, and 270 + 360 = 630 leaves 270.
    EXPECT_FLOAT_EQ(std::fmod(first.image_icon->rotation() + 360.0f, 360.0f), 270.0f) << "turned by -90 degrees";
    EXPECT_TRUE(second.content->activeSelf());
    EXPECT_EQ(second.image_icon->rotation(), 0.0f);

    first.toggle();
    EXPECT_TRUE(first.content->activeSelf());
    EXPECT_TRUE(second.collapsed) << "expanding the first folds the second";
    EXPECT_FALSE(second.content->activeSelf());
    EXPECT_FALSE(storedCollapsed("first"));
    EXPECT_FALSE(hasStored("second")) << "a neighbour's fold is not stored";

    // Building the panel anew with the same ids plays the part of a later visit: only the
    // preferences carry over. The first section is again told to start collapsed, so if it comes
    // up open, that can only come from the store.
    panel.destroy();
    Node& again = box(canvasNode(), "Panel", {360, 640}, {400, 800}, false).node();
    Ue_container_collapsable& first2 = section(again, "first", true, true);
    Ue_container_collapsable& second2 = section(again, "second", false, false);
    frame();
    EXPECT_FALSE(first2.collapsed) << "the stored state wins over the default";
    EXPECT_FALSE(second2.collapsed) << "the second comes back in its own state";
}

TEST_F(Sections, SetCollapsedAppliesWithoutStoring) {
    Ue_container_collapsable& s = section(canvasNode(), "solo", false, false);
    frame();
    s.set_collapsed(true);
    EXPECT_FALSE(s.content->activeSelf());
    EXPECT_FALSE(hasStored("solo"));
    s.toggle();
    EXPECT_TRUE(s.content->activeSelf());
    EXPECT_TRUE(hasStored("solo"));
    EXPECT_FALSE(storedCollapsed("solo"));
}

}  // namespace
}  // namespace morvane::test
