#pragma once
// Number text of the kit's value and dialog fields, without the locale: the plain text of a
// float (general form, up to seven significant digits) and rounding to a number of decimals with
// halves to even. Typed text is read with NumberFormat.

#include <string>

namespace morvane {

struct KitNumbers {
    /// General decimal form with up to seven significant digits: "2.5", "0.001", "1e+07".
    static std::string text(float value);
    /// `value` rounded to `decimals` (0..9) decimals, halves to even. Values too large to carry
    /// decimals, and values that are no finite number, come back unchanged.
    static float roundHalfEven(float value, int decimals);
};

}  // namespace morvane
