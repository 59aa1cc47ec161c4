/*
 * Checks how font families are looked up and combined into fallback chains. The first and last
 * tests read the shared FontCatalog::system(), so they need its font families installed on the
 * machine. The error test builds a catalog of its own, which keeps the failed chain out of the
 * shared one.
 */
#include "platform/text/FontCatalog.h"
#include "platform/text/FontLocator.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace morvane {
namespace {

TEST(FontCatalog, ResolvesTheChainsInOrderToTheirOwnFamilies) {
    const Font& ui = FontCatalog::system().ui();
    const char* expected[] = {"Inter-Regular", "NotoSans-Regular", "NotoSansArabic-Regular",
                              "NotoSansDevanagari-Regular", "NotoSansCJK-Regular"};
    // Has to stop the test on a mismatch, because the loop below indexes expected by face number.
    ASSERT_EQ(ui.faces().size(), std::size(expected));
    for (std::size_t i = 0; i < ui.faces().size(); ++i)
        EXPECT_NE(ui.faces()[i]->path().find(expected[i]), std::string::npos) << ui.faces()[i]->path();
    const Font& icons = FontCatalog::system().icons();
    EXPECT_NE(icons.primary().path().find("MaterialIcons-Regular.ttf"), std::string::npos) << icons.primary().path();
    // Compares addresses: find() must hand out the very object that icons() refers to, not an
    // equal copy.
    EXPECT_EQ(FontCatalog::system().find("icons"), &icons);
    EXPECT_EQ(FontCatalog::system().find("nothing"), nullptr);
    EXPECT_GT(ui.lineHeightEm(), 1.0f);
}

TEST(FontCatalog, AMissingFamilyIsAClearErrorNotASubstitute) {
    EXPECT_FALSE(locateFont("No Such Family 12345").has_value());
    FontCatalog catalog;
    // The missing family comes second, so the error arises after the first entry of the chain has
    // been handled.
    const FontCatalog::Family chain[] = {{"Inter", "fonts-inter"}, {"No Such Family 12345", "fonts-nothing"}};
    try {
        catalog.add("broken", chain);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"No Such Family 12345\" is not installed (Debian package fonts-nothing)"),
                  std::string::npos)
            << e.what();
    }
    // A chain is registered whole or not at all; "Inter" alone must not remain under this name.
    EXPECT_EQ(catalog.find("broken"), nullptr);
}

TEST(FontCatalog, FallbackPicksTheFirstFaceWithTheLetter) {
    const Font& ui = FontCatalog::system().ui();
    struct Case {
        char32_t codepoint;
        const char* file;
    };
    const Case cases[] = {{U'A', "Inter"}, {U'Ж', "Inter"}, {U'ب', "NotoSansArabic"}, {U'क', "NotoSansDevanagari"},
                          {U'中', "NotoSansCJK"}, {U'한', "NotoSansCJK"}};
    for (const Case& c : cases)
        EXPECT_NE(ui.faceFor(c.codepoint).path().find(c.file), std::string::npos) << c.file;
    // Nothing has it: the primary face, which draws the missing-glyph box.
    EXPECT_EQ(&ui.faceFor(0x10FFFD), &ui.primary());
}

}  // namespace
}  // namespace morvane
