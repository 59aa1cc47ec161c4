/*
 * Turns text into numbers and numbers into text with std::from_chars and std::to_chars, so the
 * locale plays no part. Parsing goes through one template: it trims the text, converts it, then
 * refuses it unless the whole text was used. Failure is an empty optional on the way in and an
 * empty string on the way out. No state is kept between calls.
 */
#include "platform/base/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace morvane {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

/// Trims blanks and one leading '+' (which from_chars does not take), unless a sign follows it.
std::string_view prepare(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // "+5" becomes "5", while "+-5" and a lone "+" keep the plus and so fail in from_chars.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> parse(std::string_view text) {
    text = prepare(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // An int parse of "12px" stops at 'p' and fails the pointer test; "3000000000" uses every
    // character but fails on range through ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars itself accepts the words "inf" and "nan", so they have to be refused here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <class T>
std::string format(T value) {
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}

}  // namespace

std::optional<float> NumberFormat::parseFloat(std::string_view text) { return parse<float>(text); }
std::optional<double> NumberFormat::parseDouble(std::string_view text) { return parse<double>(text); }
std::optional<int> NumberFormat::parseInt(std::string_view text) { return parse<int>(text); }
std::optional<std::int64_t> NumberFormat::parseInt64(std::string_view text) { return parse<std::int64_t>(text); }

std::string NumberFormat::toString(float value) { return format(value); }
std::string NumberFormat::toString(double value) { return format(value); }
std::string NumberFormat::toString(int value) { return format(value); }
std::string NumberFormat::toString(std::int64_t value) { return format(value); }

std::string NumberFormat::toFixed(double value, int decimals) {
    // With at most 30 decimals the longest text is 1 sign + 309 digits + 1 point + 30 = 341
    // characters, which fits the buffer.
    decimals = std::clamp(decimals, 0, 30);
    char buffer[400];  // the largest double has 309 integer digits
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return std::string();
    std::string out(buffer, ptr);
    // Rounding can leave a sign on a zero: -0.004 with 2 decimals gives "-0.00", which becomes
    // "0.00". "-0.01" holds a '1' and keeps its sign.
    if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

}  // namespace morvane
