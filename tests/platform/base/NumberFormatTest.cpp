/*
 * Checks that numbers are read and printed the same way whatever locale is in force, and that text
 * is accepted only as a whole. The two locale tests switch the C++ and the C locale to a decimal
 * comma and run the same set of checks.
 */
#include "platform/base/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>

namespace morvane {
namespace {

TEST(NumberFormatTest, ParsesWholeTextOnly) {
    struct Case { const char* text; std::optional<float> value; };
    // White space around the number and one leading sign are allowed. Names such as inf,
    // hexadecimal, and 1e99, which is beyond the range of a float, give no value.
    const Case cases[] = {
        {"2.5", 2.5f}, {" -0.125\n", -0.125f}, {"+3", 3.0f}, {"1e3", 1000.0f}, {".5", 0.5f},
        {"", std::nullopt}, {"2,5", std::nullopt}, {"2.5x", std::nullopt}, {"+-1", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e99", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::parseFloat(c.text), c.value);
    }
    EXPECT_EQ(NumberFormat::parseInt(" 42 "), 42);
    EXPECT_EQ(NumberFormat::parseInt("4.2"), std::nullopt);
    EXPECT_EQ(NumberFormat::parseInt("99999999999"), std::nullopt);
    EXPECT_EQ(NumberFormat::parseInt64("99999999999"), 99999999999);
}

TEST(NumberFormatTest, PrintsShortestAndFixed) {
    EXPECT_EQ(NumberFormat::toString(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::toString(-3), "-3");
    EXPECT_EQ(NumberFormat::toFixed(2.0 / 3.0, 3), "0.667");
    // Rounding leaves zero, and the minus sign is dropped with it.
    EXPECT_EQ(NumberFormat::toFixed(-0.0001, 2), "0.00");
    EXPECT_EQ(NumberFormat::toFixed(12.0, 0), "12");
    // The shortest text still has to read back as exactly the same float.
    const float odd = 0.1f + 0.2f;
    EXPECT_EQ(NumberFormat::parseFloat(NumberFormat::toString(odd)), odd);
}

void expectDotDecimal() {
    EXPECT_EQ(NumberFormat::parseFloat("2.5"), 2.5f);
    EXPECT_EQ(NumberFormat::parseDouble("2.5"), 2.5);
    EXPECT_EQ(NumberFormat::toString(2.5f), "2.5");
    EXPECT_EQ(NumberFormat::toString(2.5), "2.5");
    EXPECT_EQ(NumberFormat::toFixed(2.5, 1), "2.5");
    EXPECT_EQ(NumberFormat::parseFloat("2,5"), std::nullopt);
}

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(NumberFormatTest, IgnoresCommaDecimalCppLocale) {
    // The new locale owns the facet and deletes it, so nothing is freed here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // A stream takes the global locale when it is built, so the probe must come after the switch.
    std::ostringstream probe;
    probe << 2.5;
    EXPECT_EQ(probe.str(), "2,5");  // the locale is in force
    expectDotDecimal();
    std::locale::global(previous);
}

TEST(NumberFormatTest, IgnoresCommaDecimalProcessLocale) {
    // Copied into a string because later setlocale calls may overwrite the buffer it returns.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    expectDotDecimal();
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace morvane
