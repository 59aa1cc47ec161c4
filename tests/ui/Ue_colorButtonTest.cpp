/*
 * Checks the colour button: what it announces, shows and stores when it starts, when a colour is
 * picked and when one is set from code, and how the dot on a coloured face picks black or white. A
 * fake swatch on the same node stands for the picker, recording what it is shown and passing picks
 * on to its owner. The button keeps its colour as text in the preferences, so a later button with
 * the same Id starts from it.
 */
#include "KitFixture.h"

#include "platform/canvas/UiText.h"
#include "ui/ColorSwatchLink.h"
#include "ui/Ue_center_dot.h"
#include "ui/Ue_colorButton.h"

#include <optional>
#include <vector>

namespace morvane::test {
namespace {

// The picker's swatch link as the colour picker provides it: shows colours and reports picks.
class FakeSwatch final : public Component, public ColorSwatchLink {
public:
    void setSwatchColor(const Color& color) override { shown.push_back(color); }
    void bindOwner(Handle<Ue_colorButton> o, const std::string& t) override {
        owner = o;
        title = t;
    }
    void pick(const Color& color) {
        // The handle gives null before an owner is bound, and a pick then does nothing.
        if (Ue_colorButton* b = owner.get()) b->color_changed(color);
    }
    std::vector<Color> shown;
    Handle<Ue_colorButton> owner;
    std::string title;
};

class ColorSwatch : public KitFixture {
protected:
    // Buttons made here share one Id and so one stored colour, which lets a test destroy one and
    // see the next start from its value. The listener is added before the first frame, so it also
    // hears the announcement at start.
    Ue_colorButton& makeSwatch(const Color& defaultColor, bool quiet = false) {
        Node& node = box(canvasNode(), "Swatch").node();
        link = &node.addComponent<FakeSwatch>();
        auto& swatch = node.addComponent<Ue_colorButton>();
        swatch.Id = "ground";
        swatch.title = "ground colour";
        swatch.defaultColor = defaultColor;
        swatch.button_image = node.getComponent<Graphic>();
        swatch.dont_invoke_at_start = quiet;
        swatch.Onchange.add([this](const Color& c) { announced.push_back(c); });
        return swatch;
    }
    std::string stored() { return prefs->getString(UIComponent::makeKey(UIComponent::Type::button_color, "ground", 0)); }

    // Belongs to the button made last; makeSwatch() replaces it.
    FakeSwatch* link = nullptr;
    std::vector<Color> announced;
};

TEST_F(ColorSwatch, StartsFromItsDefaultAndStoresEightDigitsAfterAPick) {
    Ue_colorButton& swatch = makeSwatch(Color(0, 0.5f, 1, 1));
    frame();
    EXPECT_EQ(stored(), "") << "nothing is written before the first pick";
    ASSERT_EQ(announced.size(), 1u) << "the start announces the colour";
    // The default also passes through eight-digit form: 0.5 becomes 128 of 255, about 0.502, hence
    // the tolerance.
    EXPECT_TRUE(Color::ApproxEqual(announced[0], Color(0, 128 / 255.0f, 1, 1), 1e-3f));
    ASSERT_EQ(link->shown.size(), 1u);
    EXPECT_EQ(link->title, "ground colour");
    EXPECT_EQ(link->owner.get(), &swatch);

    link->pick(Color(1, 0, 0, 0.5f));
    // Two digits per channel in the order red, green, blue, alpha; the alpha of 0.5 becomes 80.
    EXPECT_EQ(stored(), "FF000080");
    EXPECT_EQ(announced.size(), 2u);
    // The field follows the pick, so it holds the current colour and not just the initial one.
    EXPECT_EQ(swatch.defaultColor, Color(1, 0, 0, 0.5f));
}

TEST_F(ColorSwatch, SettingWithoutInvokeStoresQuietlyAndTheNextStartAnnouncesIt) {
    Ue_colorButton& swatch = makeSwatch(Color::white);
    frame();
    // Drops the announcement made at start, so that what follows counts from zero.
    announced.clear();
    swatch.set_color_no_invoke(Color(0, 1, 0, 1));
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(stored(), "00FF00FF");
    EXPECT_EQ(swatch.button_image->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(link->shown.back(), Color(0, 1, 0, 1));
    swatch.node().destroy();

    // White is passed as the default, so green can only come from the store.
    makeSwatch(Color::white);
    frame();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], Color(0, 1, 0, 1));
    makeSwatch(Color::white, /*quiet*/ true);
    frame();
    // The count stays at one because the quiet button adds nothing and the earlier button does not
    // announce again.
    EXPECT_EQ(announced.size(), 1u) << "dont_invoke_at_start";
}

TEST_F(ColorSwatch, AStoredTextThatIsNoColourLeavesTheDefault) {
    prefs->setString(UIComponent::makeKey(UIComponent::Type::button_color, "ground", 0), "zz");
    Ue_colorButton& swatch = makeSwatch(Color::blue);
    frame();
    EXPECT_EQ(swatch.defaultColor, Color::blue);
}

TEST_F(ColorSwatch, CentreDotIsBlackOnLightAndWhiteOnDarkColours) {
    // The cases fit a test of the strongest channel against 0.5: the blue counts as light for its
    // 0.9 although its mean is about 0.37, and 0.49 is just too dark.
    const std::pair<Color, Color> cases[] = {{Color(0.5f, 0.5f, 0.5f, 1), Color(0, 0, 0, 1)},
                                             {Color(0.49f, 0.2f, 0.2f, 1), Color(1, 1, 1, 1)},
                                             {Color(0.1f, 0.1f, 0.9f, 1), Color(0, 0, 0, 1)}};
    Node& target = box(canvasNode(), "Face").node();
    Node& marker = box(target, "Dot", {0, 0}, {10, 10}).node();
    auto& dot = marker.addComponent<Ue_center_dot>();
    dot.image_target = target.getComponent<Graphic>();
    for (const auto& [background, expected] : cases) {
        target.getComponent<Graphic>()->setColor(background);
        // The dot takes up a changed background when a frame runs.
        frame();
        EXPECT_EQ(marker.getComponent<Graphic>()->color(), expected);
    }
}

}  // namespace
}  // namespace morvane::test
