#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

/// Locale-free number text: always '.' as the decimal mark and no grouping, whatever the
/// process or C++ locale says.
struct NumberFormat {
    /// Parses the whole text (surrounding blanks and one leading '+' allowed) as a decimal or
    /// exponent float, "inf" or "nan" excluded. Nothing when any other character remains or the
    /// value is out of range.
    static std::optional<float> parseFloat(std::string_view text);
    static std::optional<double> parseDouble(std::string_view text);
    /// Parses the whole text (blanks and one leading '+' allowed) as a base-10 integer.
    static std::optional<int> parseInt(std::string_view text);
    static std::optional<std::int64_t> parseInt64(std::string_view text);

    /// Shortest text that reads back as the same float ("2.5", "0.1", "1e+20").
    static std::string toString(float value);
    static std::string toString(double value);
    static std::string toString(int value);
    static std::string toString(std::int64_t value);
    /// Fixed-point text with `decimals` digits after the point (0..30), rounded to nearest from
    /// the float's exact value; "-0" prints as "0".
    static std::string toFixed(double value, int decimals);
};

}  // namespace morvane
