/*
 * Opens the widget gallery page from its panel files and checks it both as pixels and as live
 * widgets. The fixture replaces the base canvas with the page's own, and open has to succeed
 * before nodes can be looked up, since lookups start from the loaded page. Widget actions are
 * observed through the page's last-event read-out, and anything tapped is first scrolled into
 * view.
 */
#include "KitGlFixture.h"

#include "core/Translator.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UiText.h"
#include "platform/gfx/Texture.h"
#include "ui/GlobalColors.h"
#include "ui/Ue_ImageBox.h"
#include "ui/KitComponents.h"
#include "ui/KitGallery.h"
#include "ui/UI_ListBox.h"
#include "ui/UI_ListBox_pop.h"
#include "ui/Ue_button_group.h"
#include "ui/Ue_textview.h"
#include "ui/myToggle.h"

namespace morvane::test {
namespace {

class Gallery : public KitGlFixture {
protected:
    void SetUp() override {
        KitGlFixture::SetUp();
        // A skip in the base SetUp does not end this function by itself, and the lines below need
        // what the base would have prepared.
        if (IsSkipped()) return;
        canvas->node().destroy();  // the page brings its own canvas
        registerKitComponents(components);
        // The list is shared through a static instance, so one left by an earlier test must not be
        // reused here.
        UI_ListBox_pop::instance.reset();
    }

    // page is set only on success, so callers assert on the result before they use any lookup.
    PanelLoadResult open() {
        PanelLoadResult result = KitGallery::open(MORVANE_SOURCE_DIR "/assets/panels", components, methods);
        if (result.ok()) {
            page = result.root;
            for (int i = 0; i < 3; ++i) frame();  // starts, then the deferred layout refreshes
        }
        return result;
    }
    Node& at(const std::string& path) {
        Node* node = page->findChild("Page/Scroll View/Viewport/Content/" + path);
        // A wrong path is reported as a failure, and the page itself is returned so that the
        // reference stays valid and the test can go on.
        if (!node) ADD_FAILURE() << "no node " << path;
        return node ? *node : *page;
    }
    std::string lastEvent() { return page->findChild(KitGallery::lastEventPath)->getComponent<Ue_textview>()->value; }
    void scrollTo(float position) {
        page->findChild("Page/Scroll View")->getComponent<ScrollRect>()->setVerticalNormalizedPosition(position);
        frame();
    }
    // Pixels of a screen box that differ clearly from the page background.
    static int inked(const Image& shot, int x0, int y0, int x1, int y1) {
        // Taken from the current colours rather than fixed, so the count follows the theme in use.
        const Color32 back(GlobalColors::current().Background);
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(shot.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(shot.width(), x1); ++x) {
                const Color32 p = shot.getPixel(x, y);
                // The three channel differences are summed: 12 in each makes 36 and does not
                // count, 13 in each makes 39 and does. This ignores faint shading.
                n += std::abs(p.r - back.r) + std::abs(p.g - back.g) + std::abs(p.b - back.b) > 36 ? 1 : 0;
            }
        return n;
    }
    int inkedIn(const Image& shot, Node& node) {
        // Corner 0 is the lower left and corner 2 the upper right, which together give the box to
        // scan.
        const auto c = node.getComponent<RectTransform>()->worldCorners();
        return inked(shot, int(c[0].x), int(c[0].y), int(c[2].x), int(c[2].y));
    }

    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    Node* page = nullptr;
};

TEST_F(Gallery, ShowsEveryWidgetLegibly) {
    Translator::LanguageFiles files = Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang");
    // Created before the page opens, so the translated read-out finds its text when it starts.
    Node::create("Translator").addComponent<Translator>(std::move(files));
    UiScreen::setSize(720, 1280);
    const PanelLoadResult result = open();
    ASSERT_TRUE(result.ok()) << result.message();

    const char* sections[] = {"Switches", "Sliders", "Lists", "Groups", "Buttons", "Read-outs"};
    int shot = 0;
    // From the top of the page (1) to the bottom (0), with one saved picture for each position.
    for (float position : {1.0f, 0.5f, 0.0f}) {
        scrollTo(position);
        const Image image = render();
        save(image, "kit_gallery_" + std::to_string(shot++));
        for (const char* name : sections) {
            Node& section = at(name);
            const auto c = section.getComponent<RectTransform>()->worldCorners();
            // Sections cut off by the screen edge are passed over at this position, since their
            // pixel count would depend on how much happens to show.
            if (c[0].y >= 0 && c[2].y <= 1280) {
                EXPECT_GT(inkedIn(image, section), 3000) << name << " looks empty";
            }
        }
    }
    EXPECT_EQ(at("Read-outs/Translated").getComponent<Ue_textview>()->text_value->text(), "Cancel");

    UiScreen::setSize(1280, 800);
    // scrollTo also runs the frame in which the page takes on the new screen size.
    scrollTo(1.0f);
    const Image landscape = render();
    save(landscape, "kit_gallery_landscape");
    EXPECT_GT(inkedIn(landscape, at("Switches")), 3000);
}

TEST_F(Gallery, WidgetsStartInTheirStatesAndReport) {
    UiScreen::setSize(720, 1280);
    const PanelLoadResult result = open();
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_FALSE(at("Switches/Off/Switch").getComponent<myToggle>()->isOn);
    EXPECT_TRUE(at("Switches/On/Switch").getComponent<myToggle>()->isOn);
    EXPECT_EQ(at("Lists/Quality/DropDown").getComponent<UI_ListBox>()->selectedTex->text(), "Medium");
    EXPECT_EQ(at("Lists/Count/DropDown").getComponent<UI_ListBox>()->selectedTex->text(), "2");
    EXPECT_EQ(at("Groups/Modes").getComponent<Ue_button_group>()->buttons.size(), 3u);

    // One change has to reach three places: the event read-out, the label beside the slider and
    // the stored preference.
    at("Sliders/Size/Slider").getComponent<Slider>()->setValue(55);
    EXPECT_EQ(lastEvent(), "slider 55");
    EXPECT_EQ(at("Sliders/Size/Value").getComponent<UiText>()->text(), "55 %");
    // The key is spelled out in full, so a change to its format, which would lose touch with
    // values already stored, fails here.
    EXPECT_EQ(prefs->getFloat("Component_2_kit_gallery_size_0"), 55.0f);

    // Taps go to screen positions, so the switch has to be scrolled into view before its centre is
    // taken.
    scrollTo(1.0f);
    tap(centerOf(*at("Switches/Off/Switch").getComponent<RectTransform>()));
    EXPECT_EQ(lastEvent(), "switch on");

    // The drop-down opens the shared list under itself and a row chooses.
    scrollTo(0.5f);
    Node& quality = at("Lists/Quality/DropDown");
    tap(centerOf(*quality.getComponent<RectTransform>()));
    ASSERT_TRUE(UI_ListBox_pop::isON);
    // The rows need these frames to be laid out before their corners are measured.
    for (int i = 0; i < 2; ++i) frame();
    save(render(), "kit_gallery_list_open");
    UI_ListBox_pop* pop = UI_ListBox_pop::get();
    ASSERT_EQ(pop->rows().size(), 3u);
    const auto listCorners = quality.getComponent<RectTransform>()->worldCorners();
    const auto rowCorners = pop->rows()[0]->getComponent<RectTransform>()->worldCorners();
    // The top edge of the first row meets the bottom edge of the drop-down, within a pixel.
    EXPECT_NEAR(rowCorners[1].y, listCorners[0].y, 1.0f) << "the list hangs from the drop-down";
    // Rows count from 0, so the third row reports "chose 2".
    tap(centerOf(*pop->rows()[2]->getComponent<RectTransform>()));
    EXPECT_FALSE(UI_ListBox_pop::isON);
    EXPECT_EQ(lastEvent(), "chose 2");
    EXPECT_EQ(quality.getComponent<UI_ListBox>()->selectedTex->text(), "High");
}

TEST_F(Gallery, AnUnknownKitFieldFailsTheWholePanel) {
    PanelLoader loader(components, methods, MORVANE_SOURCE_DIR "/assets/panels");
    // Two separate mistakes, a misspelled field and a handler nobody registered. Both must appear
    // in the message, so loading cannot stop at the first one.
    const Json bad = Json::parse(R"({"root": {"name": "P", "components": [
        {"type": "myToggle", "Id": "x", "isOnn": true},
        {"type": "MySlider_", "Onchange": ["Nobody.listens"]}]}})");
    const PanelLoadResult result = loader.build(bad, "bad.json", nullptr);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.message().find("isOnn"), std::string::npos) << result.message();
    EXPECT_NE(result.message().find("Nobody.listens"), std::string::npos) << result.message();
}

TEST_F(Gallery, ImageSlotWithAPictureDoesNotPickAgain) {
    int picks = 0;
    Ue_ImageBox::imagePicker = [&](Ue_ImageBox::PickResult answer) {
        ++picks;
        answer(Texture::fromImage(Image(4, 4, Color32(200, 40, 40, 255))));
    };
    const PanelLoadResult result = open();
    ASSERT_TRUE(result.ok()) << result.message();
    auto& slot = *at("Read-outs/Slot/ImageSlot").getComponent<Ue_ImageBox>();
    slot.clicked();
    EXPECT_EQ(picks, 1);
    ASSERT_TRUE(slot.current_tex);
    EXPECT_FALSE(at("Read-outs/Slot/ImageSlot/Icon").activeSelf()) << "the empty look goes with a picture";
    slot.clicked();
    EXPECT_EQ(picks, 1) << "both flags set and a picture present: no pick";
    // The picker is static and refers to the local counter, so it must not outlive the test.
    Ue_ImageBox::imagePicker = nullptr;
}

}  // namespace
}  // namespace morvane::test
