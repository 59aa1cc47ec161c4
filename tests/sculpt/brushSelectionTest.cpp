/*
 * Checks the alpha library from loading through selection, deletion and import. Its list runs in
 * ranges: index 0 is no alpha, then the basic ones up to c_more, the further built-in ones up to
 * c1, and user alphas from c1 on. Tools remember an alpha by its index in that list, so a deletion
 * has to shift the stored indices, and many checks here follow that. User files are written before
 * library() is called, and the palette is reached through a static instance that is cleared after
 * each test.
 */
#include "AlphaTestFixture.h"

#include "platform/canvas/RawImage.h"
#include "platform/store/Base64.h"
#include "platform/store/ImageCodec.h"
#include "sculpt/sculptToolsSelection.h"
#include "ui/ThemeTint.h"
#include "ui/Ue_longtap.h"

#include <cstdlib>

namespace morvane::sculpt_test {
namespace {

namespace fs = std::filesystem;

// Drives the library through the events of its tile buttons, without simulating touches, and
// provides a palette so that changes to the tools' stored alpha indices can be read back.
class brushSelectionTest : public AlphaTest {
protected:
    static void tapButtonOf(const brushSelection::BrushesAlphas& entry) {
        entry.button->getComponent<Ue_longtap>()->onClick.invoke();
    }
    static void longPressButtonOf(const brushSelection::BrushesAlphas& entry) {
        entry.button->getComponent<Ue_longtap>()->onLongPress.invoke();
    }
    /// A palette that is never started: only its tool records are used.
    static sculptToolsSelection& palette(std::size_t toolCount) {
        Node& holder = Node::create("Palette");
        // The node is switched off before the component is added; the other way round the
        // component would join an active node.
        holder.setActive(false);
        auto& p = holder.addComponent<sculptToolsSelection>();
        p.tools.resize(toolCount);
        // Points into the tools vector, so the resize has to come first and a later one would
        // leave the pointer dangling. toolCount must be at least 1.
        p.currentTool = &p.tools[0];
        sculptToolsSelection::instance = &p;
        return p;
    }
    void TearDown() override {
        // The static pointer refers to a component of this test's scene. It is cleared before the
        // base class tears down, so nothing afterwards can reach the old palette through it.
        sculptToolsSelection::instance = nullptr;
        AlphaTest::TearDown();
    }
    // Needs an open message, since instance() is dereferenced unchecked; callers assert that one
    // is up first.
    static void pressYes() { Message::instance()->getComponent<MessageView>()->yes_ok->getComponent<Button>()->press(); }
    static std::vector<std::string> paths(const brushSelection& library) {
        std::vector<std::string> out;
        for (const auto& entry : library.brushesAlphas) out.push_back(entry->path);
        return out;
    }
    /// The grid value the selected alpha gives the workers at its centre.
    static float selectedCentre(const brushSelection& library) {
        // Valid only while a real alpha is selected: with index 0 the selected entry has no grid
        // and values is null.
        return library.selectedBrush->values->getValue(0.5f, 0.5f);
    }
};

TEST_F(brushSelectionTest, SetUpLoadsNoAlphaBuiltInGroupsAndUserAlphasInOrder) {
    userAlpha("mine.png", 200);
    userAlpha("older.png", 100);
    brushSelection& lib = library();
    // These two checks make sure both built-in groups hold at least one alpha, so that the indices
    // 1 and c_more used below name real entries.
    ASSERT_GT(lib.c1, lib.c_more);
    ASSERT_GT(lib.c_more, 1);
    EXPECT_EQ(lib.brushesAlphas.size(), std::size_t(lib.c1 + 2));
    EXPECT_EQ(lib.brushesAlphas[0]->path, "");
    EXPECT_FALSE(lib.brushesAlphas[0]->texture);
    EXPECT_EQ(lib.brushesAlphas[1]->path, "round_hard") << "Basic, by name";
    EXPECT_EQ(lib.brushesAlphas[std::size_t(lib.c_more)]->path, "cells") << "then More";
    EXPECT_EQ(lib.brushesAlphas[std::size_t(lib.c1)]->path, (alphasFolder() / "mine.png").string());
    // Buttons sit in their group's container, the import button last among the user alphas.
    EXPECT_EQ(lib.brushesAlphas[1]->button->parent(), lib.container_main.get());
    EXPECT_EQ(lib.brushesAlphas[std::size_t(lib.c_more)]->button->parent(), lib.container_more.get());
    Node& mine = *lib.container_custom;
    // Two user alphas plus the import button make three children, which puts the button at index
    // 2.
    EXPECT_EQ(mine.childCount(), 3u);
    EXPECT_EQ(&mine.child(2), lib.button_import.get());
    EXPECT_FALSE(lib.button->activeSelf()) << "the template is hidden";
    // The second step selects no alpha: a black swatch and nothing for the workers to sample.
    EXPECT_EQ(lib.selcted_index, 0);
    EXPECT_FALSE(lib.selectedBrush->values);
    EXPECT_EQ(lib.BrushDisplay->color(), Color::black);
}

TEST_F(brushSelectionTest, AlphaImagesTooLargeToLoadAreNamedOnceTheLibraryIsUp) {
    userAlpha("fine.png", 200);
    // Filled in by hand before library() runs, in place of real oversized files. The rejected
    // images get no entry, so the list grows by fine.png alone, and one toast names them all by
    // file name without the folder.
    AssetsLoader::alphasTooLarge = {(alphasFolder() / "huge.png").string(), (alphasFolder() / "vast.jpg").string()};
    brushSelection& lib = library();
    EXPECT_EQ(lib.brushesAlphas.size(), std::size_t(lib.c1 + 1));
    EXPECT_EQ(toasts(), std::vector<std::string>{"The image is too large to use: huge.png, vast.jpg"});
}

TEST_F(brushSelectionTest, SelectingBuildsOnlyTheSelectedGridAndGivesItToTheTool) {
    brushSelection& lib = library();
    sculptToolsSelection& tools = palette(1);
    const auto& hard = lib.brushesAlphas[1];
    // A tap also updates the current tool, unlike clickedBrush with false further down, so tool 0
    // now stores index 1.
    tapButtonOf(*hard);
    EXPECT_EQ(lib.selcted_index, 1);
    ASSERT_TRUE(hard->values);
    EXPECT_EQ(hard->width, 128);
    EXPECT_FLOAT_EQ(selectedCentre(lib), 1.0f);
    EXPECT_FLOAT_EQ(hard->getValue(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(tools.tools[0].alphaindex, 1);
    EXPECT_EQ(lib.BrushDisplay->texture(), hard->texture);
    EXPECT_EQ(lib.BrushDisplay->color(), Color::white);

    // Shared ownership is what lets the library drop its grid at any time: the entry resets its
    // own pointer, while a pass that copied it earlier keeps the values alive.
    const std::shared_ptr<const BrushAlphaGrid> held = hard->values;  // as a running pass holds it
    lib.clickedBrush(2, false);
    EXPECT_FALSE(hard->values) << "the previous grid is dropped";
    EXPECT_TRUE(lib.brushesAlphas[2]->values);
    EXPECT_EQ(tools.tools[0].alphaindex, 1) << "without update_brush the tool keeps its alpha";
    EXPECT_FLOAT_EQ(held->getValue(0.5f, 0.5f), 1.0f) << "a worker's copy stays whole";
    lib.clickedBrush(999, true);
    EXPECT_EQ(lib.selcted_index, 0) << "out of range selects no alpha";
}

TEST_F(brushSelectionTest, OnlyTheChosenTileShowsTheSelectedLook) {
    brushSelection& lib = library();
    // Reads the colour name of every tile, so the comparisons below also catch a previously chosen
    // tile that was not set back.
    const auto looks = [&] {
        std::vector<std::string> out;
        for (const auto& entry : lib.brushesAlphas) out.push_back(entry->button->getComponent<ThemeTint>()->colorName);
        return out;
    };
    const auto expected = [&](std::size_t chosen) {
        std::vector<std::string> out(lib.brushesAlphas.size(), "Primary_light");
        out[chosen] = "Secondary_light";
        return out;
    };
    EXPECT_EQ(looks(), expected(0)) << "no alpha is chosen at start";
    tapButtonOf(*lib.brushesAlphas[2]);
    EXPECT_EQ(looks(), expected(2));
    tapButtonOf(*lib.brushesAlphas[1]);
    EXPECT_EQ(looks(), expected(1)) << "the look moves with the choice";
}

TEST_F(brushSelectionTest, DeletingAUserAlphaKeepsEveryOtherSelectionOnItsAlpha) {
    userAlpha("a.png", 40);
    userAlpha("b.png", 120);
    userAlpha("c.png", 240);
    brushSelection& lib = library();
    // With a, b and c at c1, c1 + 1 and c1 + 2, deleting b leaves a in place and moves c down to
    // c1 + 1. The four tools cover the cases: an index below the deleted one (built in and user),
    // the deleted one itself, and one above it.
    const int a = lib.c1, b = lib.c1 + 1, c = lib.c1 + 2;
    sculptToolsSelection& tools = palette(4);
    tools.tools[0].alphaindex = 1;  // built in
    tools.tools[1].alphaindex = b;  // the one deleted
    tools.tools[2].alphaindex = c;  // behind it
    tools.tools[3].alphaindex = a;  // in front of it
    tools.currentTool = &tools.tools[2];
    // Held by pointer, so the checks after the deletion can tell that the same entry moved to a
    // new index rather than an equal one being built.
    const auto entryC = lib.brushesAlphas[std::size_t(c)];
    lib.clickedBrush(c, true);

    longPressButtonOf(*lib.brushesAlphas[std::size_t(b)]);
    ASSERT_TRUE(Message::instance()) << "a delete asks first";
    // The long press has only opened the question; the file and the entry go once it is answered.
    pressYes();
    frame();
    EXPECT_FALSE(fs::exists(alphasFolder() / "b.png"));
    EXPECT_TRUE(fs::exists(alphasFolder() / "c.png"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"Deleted"});
    ASSERT_EQ(lib.brushesAlphas.size(), std::size_t(lib.c1 + 2));
    EXPECT_EQ(lib.brushesAlphas[std::size_t(c - 1)], entryC);
    EXPECT_EQ(lib.selcted_index, c - 1) << "the selection follows its alpha";
    EXPECT_EQ(lib.selectedBrush, entryC);
    // The grey value 240 given to c.png identifies the grid: b.png would read 120 / 255 here.
    EXPECT_FLOAT_EQ(selectedCentre(lib), 240.0f / 255.0f);
    EXPECT_EQ(tools.tools[0].alphaindex, 1);
    EXPECT_EQ(tools.tools[1].alphaindex, 0) << "the deleted alpha's users fall back to none";
    EXPECT_EQ(tools.tools[2].alphaindex, c - 1);
    EXPECT_EQ(tools.tools[3].alphaindex, a);
    // The buttons behind the deleted one still select what they show.
    tapButtonOf(*entryC);
    EXPECT_EQ(lib.selectedBrush, entryC);
    EXPECT_EQ(&lib.container_custom->child(lib.container_custom->childCount() - 1), lib.button_import.get());

    // Deleting the selected alpha leaves no alpha selected rather than a dangling one.
    lib.delete_confirm(entryC);
    EXPECT_EQ(lib.selcted_index, 0);
    EXPECT_FALSE(lib.selectedBrush->values);
}

TEST_F(brushSelectionTest, BuiltInAlphasCannotBeDeleted) {
    brushSelection& lib = library();
    const auto before = paths(lib);
    longPressButtonOf(*lib.brushesAlphas[1]);
    EXPECT_FALSE(Message::instance()) << "no long-press action below c1";
    // Skips the dialog to show that the deletion itself refuses a built-in entry, not just the
    // long press that leads to it.
    lib.delete_confirm(lib.brushesAlphas[1]);
    EXPECT_EQ(paths(lib), before);
}

TEST_F(brushSelectionTest, FreeFileNamesCountUpFromOne) {
    fs::create_directories(temp / "names");
    const std::string folder = (temp / "names").string();
    EXPECT_EQ(brushSelection::find_file_name(folder, "stone", ".png"), "stone.png");
    Files::writeText(temp / "names/stone.png", "x");
    Files::writeText(temp / "names/stone_1.png", "x");
    // Both stone.png and stone_1.png are taken, so the count goes on to 2. The result is a bare
    // file name without the folder.
    EXPECT_EQ(brushSelection::find_file_name(folder, "stone", ".png"), "stone_2.png");
}

// The device chooser answers through the native bridge (the fake plug-in stands for the device).
class brushSelectionImportTest : public brushSelectionTest {
protected:
    void SetUp() override {
        brushSelectionTest::SetUp();
        if (!hasGl()) return;
        // The bridge reads its private data folder from the environment: keep it in the test's.
        ::setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1);
        DevicePlugins::install({nullptr, plugin, nullptr});
        Node::create("NativeNative").addComponent<NativeNative>();
        frame();
        // Stops the test if the bridge still points elsewhere, before an import could write
        // outside the temporary folder. The variable therefore has to be set before the bridge's
        // node is created.
        ASSERT_TRUE(NativeNative::GetInternalFilesDir().starts_with(temp.path().string()));
    }
    void TearDown() override {
        DevicePlugins::reset();
        // Drops messages still waiting, so that an answer posted by one test is not delivered in
        // the next.
        PluginMessages::clear();
        ::unsetenv("XDG_DATA_HOME");
        brushSelectionTest::TearDown();
    }
    static void answer(std::string payload) {
        // The message is addressed by node name and method name. Both strings must match the
        // receiver exactly, including the spelling used here.
        PluginMessages::post("NativeNative", "PickedImageReuslt", std::move(payload));
        PluginMessages::deliverPending();
    }
    // Shared with the installed plug-ins, so the test can still read the number of picks after
    // handing it over.
    std::shared_ptr<test::FakeNativePlugin> plugin = std::make_shared<test::FakeNativePlugin>();
};

TEST_F(brushSelectionImportTest, AnImportedImageIsSavedAndSelectableAfterADeletionInFront) {
    userAlpha("first.png", 90);
    brushSelection& lib = library();
    methods.find("brushSelection.import_alpha")->call({});
    EXPECT_EQ(plugin->picks, 1);
    // All 256 bytes are 180, the transparency included. The centre is expected at 180 / 255, about
    // 0.71, so transparency must not scale the value a second time.
    const DecodedImage picture{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 180)};
    answer(base64Encode(encodePng(picture)));
    frame();
    // One alpha from disk and one imported give c1 + 2 entries, with the new one last.
    ASSERT_EQ(lib.brushesAlphas.size(), std::size_t(lib.c1 + 2));
    const auto imported = lib.brushesAlphas.back();
    EXPECT_EQ(imported->path, (alphasFolder() / "alpha.png").string());
    EXPECT_TRUE(fs::exists(imported->path));
    EXPECT_EQ(toasts(), std::vector<std::string>{"Imported"});
    EXPECT_EQ(&lib.container_custom->child(lib.container_custom->childCount() - 1), lib.button_import.get());

    // Removing the alpha in front moves the imported one from c1 + 1 to c1. Its button was made
    // during the import rather than at load, and it too must select its own entry after the shift.
    lib.delete_confirm(lib.brushesAlphas[std::size_t(lib.c1)]);
    tapButtonOf(*imported);
    EXPECT_EQ(lib.selectedBrush, imported);
    EXPECT_FLOAT_EQ(selectedCentre(lib), 180.0f / 255.0f);
}

TEST_F(brushSelectionImportTest, ACorruptImageChangesNothingAndSaysSo) {
    userAlpha("first.png", 90);
    brushSelection& lib = library();
    const auto before = paths(lib);
    const auto filesBefore = Files::list(alphasFolder())->size();
    lib.import_alpha();
    const std::string junk = "this is no picture";
    // The payload is valid base64 around bytes that are no image, so the failure comes from
    // decoding the picture and not from the transport text.
    answer(base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size())));
    frame();
    EXPECT_EQ(paths(lib), before);
    // Counting the files as well shows that the failed import left nothing behind on disk, which
    // the list of entries alone would not reveal.
    EXPECT_EQ(Files::list(alphasFolder())->size(), filesBefore);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Failed"});
    // An image whose pixels cannot be read reaches the library itself: refused with its reason.
    lib.picked_image(nullptr);
    EXPECT_EQ(paths(lib), before);
    ASSERT_EQ(toasts().size(), 2u);
    // Toasts accumulate over the test: the first is the failed decode above, the second comes from
    // the null picture.
    EXPECT_EQ(toasts()[1], "This image could not be read as an alpha; nothing was imported");
}

}  // namespace
}  // namespace morvane::sculpt_test
