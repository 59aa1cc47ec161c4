#pragma once
// Number text of the kit's value and dialog fields, without the locale: the plain text of a
// float (general form, up to seven significant digits), rounding to a number of decimals with
// halves to even, and the readings of typed text (whole numbers, decimal numbers).

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

struct KitNumbers {
    /// General decimal form with up to seven significant digits: "2.5", "0.001", "1e+07".
    static std::string text(float value);
    /// `value` rounded to `decimals` (0..9) decimals, halves to even. Values too large to carry
    /// decimals, and values that are no finite number, come back unchanged.
    static float roundHalfEven(float value, int decimals);
    /// The whole text as a decimal number (blanks and a leading '+' allowed), or nothing.
    static std::optional<float> readFloat(std::string_view text);
    /// The whole text as a whole number, or nothing ("-12.7" is none).
    static std::optional<int> readInt(std::string_view text);
};

}  // namespace morvane
