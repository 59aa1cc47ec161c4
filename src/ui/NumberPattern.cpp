/*
 * Turns a format pattern into a lowest and highest number of decimals, prints the value with the
 * highest and strips trailing zeros down to the lowest. A pattern that parsePattern rejects falls
 * back to the shortest text.
 */
#include "ui/NumberPattern.h"

#include "platform/base/NumberFormat.h"

#include <algorithm>
#include <optional>

namespace morvane {

namespace {

struct Decimals {
    int min = 0;
    int max = 0;
};

std::optional<Decimals> parsePattern(std::string_view pattern) {
    if (pattern.size() >= 1 && (pattern[0] == 'F' || pattern[0] == 'f' || pattern[0] == 'N' || pattern[0] == 'n')) {
        if (pattern.size() == 1) return Decimals{2, 2};
        const std::optional<int> n = NumberFormat::parseInt(pattern.substr(1));
        if (!n || *n < 0 || *n > 15) return std::nullopt;
        return Decimals{*n, *n};
    }
    const std::size_t point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    // This also rejects the empty pattern and one that starts with the point, such as ".00".
    if (whole.empty() || whole.find_first_not_of("0#") != std::string_view::npos) return std::nullopt;
    if (point == std::string_view::npos) return Decimals{0, 0};
    const std::string_view fraction = pattern.substr(point + 1);
    const std::size_t zeros = fraction.find_first_not_of('0');
    // The zeros must come before the '#'s: "0.0##" gives 1 to 3 decimals, while "0.#0" is
    // rejected.
    const std::size_t minCount = zeros == std::string_view::npos ? fraction.size() : zeros;
    if (fraction.substr(minCount).find_first_not_of('#') != std::string_view::npos) return std::nullopt;
    if (fraction.size() > 15) return std::nullopt;
    return Decimals{static_cast<int>(minCount), static_cast<int>(fraction.size())};
}

}  // namespace

std::string NumberPattern::format(float value, std::string_view pattern) {
    const std::optional<Decimals> decimals = parsePattern(pattern);
    if (!decimals) return NumberFormat::toString(value);
    std::string text = NumberFormat::toFixed(value, decimals->max);
    if (decimals->max > decimals->min) {
        // 2.5 under "0.00##" is printed as "2.5000" and cut to "2.50"; 3 under "0.##" goes from
        // "3.00" to "3." and then "3".
        const std::size_t point = text.find('.');
        std::size_t end = text.size();
        while (end > point + 1 + static_cast<std::size_t>(decimals->min) && text[end - 1] == '0') --end;
        if (end == point + 1) end = point;  // no decimals left: drop the point too
        text.resize(end);
        // A small negative such as -0.001 under "0.##" is trimmed from "-0.00" to "-0".
        if (text == "-0") text = "0";
    }
    return text;
}

}  // namespace morvane
