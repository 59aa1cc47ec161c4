/*
 * Checks the text parsers, number remapping, colour blending and node movement of
 * ExtensionMethods. The parser table is run twice, once under a C++ locale and once under a C
 * locale that write decimals with a comma, because strings must parse alike on every machine. Both
 * tests change process-wide state and put it back at the end.
 */
#include "core/ExtensionMethods.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>

namespace morvane {
namespace {

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// A piece that is empty, missing or not a number gives nullopt rather than a partial vector, while
// a surplus fourth piece is ignored. The checks are non-fatal, so the callers always get to
// restore their locale.
void expectLegacyParsing() {
    const struct {
        const char* text;
        char separator;
        std::optional<Vector3> expected;
    } vectors[] = {
        {"1,2,3", ',', Vector3(1, 2, 3)},
        {"1,2,3,4", ',', Vector3(1, 2, 3)},
        {"-0.5 2.25 1e3", ' ', Vector3(-0.5f, 2.25f, 1000)},
        {"0.1,0.2,0.3", ',', Vector3(0.1f, 0.2f, 0.3f)},
        {"1,,3", ',', std::nullopt},     // an empty middle piece
        {"1,2", ',', std::nullopt},      // a missing piece
        {"1;2,5;3", ';', std::nullopt},  // a comma is not a decimal mark
        {"a,b,c", ',', std::nullopt},
        {"", ',', std::nullopt},
    };
    for (const auto& c : vectors) EXPECT_EQ(ExtensionMethods::StringToVector3(c.text, c.separator), c.expected) << c.text;

    EXPECT_EQ(ExtensionMethods::StringToColor("1,0.5,0.25,0.125", ','), Color(1, 0.5f, 0.25f, 0.125f));
    EXPECT_EQ(ExtensionMethods::StringToColor("1,0.5,0.25", ','), std::nullopt);
    EXPECT_EQ(ExtensionMethods::StringToVector2("3.5 4.5"), Vector2(3.5f, 4.5f));
    // Two spaces enclose an empty piece, which is refused rather than skipped.
    EXPECT_EQ(ExtensionMethods::StringToVector2("3.5  4.5"), std::nullopt);
    EXPECT_EQ(ExtensionMethods::StringToVector2("3,5 4,5"), std::nullopt);
}

TEST(ExtensionMethodsTest, LegacyParsersIgnoreACommaDecimalCppLocale) {
    // The locale object owns the facet and deletes it. Having no name, this locale need not affect
    // the C functions, which the next test covers.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    std::ostringstream probe;
    probe << 2.5;
    EXPECT_EQ(probe.str(), "2,5");  // the locale is in force
    expectLegacyParsing();
    std::locale::global(previous);
}

TEST(ExtensionMethodsTest, LegacyParsersIgnoreACommaDecimalProcessLocale) {
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    expectLegacyParsing();
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(ExtensionMethodsTest, RemapIsUnclamped) {
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(5, 0, 10, 0, 100), 50);
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(15, 0, 10, 0, 100), 150);
    // A reversed input range works: (0 - 10) / (0 - 10) is 1, which lands on the upper output 2.
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(0, 10, 0, 1, 2), 2);
}

TEST(ExtensionMethodsTest, BlendIsAlphaOver) {
    const Color fg(0.2f, 0.4f, 0.6f, 1.0f);
    for (const Color& bg : {Color::red, Color(0, 0, 0, 0), Color(0.5f, 0.5f, 0.5f, 0.3f)})
        EXPECT_EQ(ExtensionMethods::blend(bg, fg), fg);
    // With no coverage on either side the result is clear black, not the white that went in or a
    // NaN.
    EXPECT_EQ(ExtensionMethods::blend(Color(1, 1, 1, 0), Color(1, 1, 1, 0)), Color(0, 0, 0, 0));
    // Alpha is 0.5 + 1 * 0.5 = 1; red keeps 1 * 0.5 and blue brings 1 * 0.5.
    const Color half = ExtensionMethods::blend(Color(1, 0, 0, 1), Color(0, 0, 1, 0.5f));
    EXPECT_TRUE(Color::ApproxEqual(half, Color(0.5f, 0, 0.5f, 1)));
}

TEST(ExtensionMethodsTest, AddVectorMovesTheNodeAndChains) {
    FrameLoop::reset();
    Node& node = Node::create("rig");
    ExtensionMethods::addVector(ExtensionMethods::addVector(node, {1, 0, 0}), {0, 2, 0});
    EXPECT_EQ(node.transform().localPosition(), Vector3(1, 2, 0));
    FrameLoop::reset();
}

}  // namespace
}  // namespace morvane
