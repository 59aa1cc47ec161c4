/*
 * Cuts the text into lines, each line into key and quoted value, and collects the pairs in a
 * table. The pieces are views into the caller's text and are copied only when stored. Every line
 * raises the line number, skipped ones too, so warnings give the true position.
 */
#include "core/TranslatorText.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace morvane {

namespace {

std::string_view trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

void warn(std::string_view fileName, std::size_t lineNumber, std::string_view reason) {
    Log::warning("Translations: " + std::string(fileName) + ":" + std::to_string(lineNumber) + ": " +
                 std::string(reason) + ", line skipped");
}

}  // namespace

TranslatorTable parseTranslatorText(std::string_view text, std::string_view fileName) {
    TranslatorTable table;
    std::size_t lineNumber = 0;
    std::size_t begin = 0;
    // The last line needs no line feed. For "a\nb", size 3, the lines start at 0 and 2, then begin
    // becomes 4 and the loop ends.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        const std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        ++lineNumber;

        const std::string_view trimmed = trim(line);
        if (trimmed.empty() || trimmed.starts_with("//")) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            warn(fileName, lineNumber, "no \"=\"");
            continue;
        }
        const std::string_view key = trim(line.substr(0, equals));
        const std::string_view rest = line.substr(equals + 1);
        // For the line k = "v" = x, rest holds everything after the first "=", and the cut at the
        // next one leaves "v" with its quotes.
        const std::string_view value = trim(rest.substr(0, std::min(rest.find('='), rest.size())));
        if (key.empty()) {
            warn(fileName, lineNumber, "empty key");
            continue;
        }
        // Dropping the ends blindly would eat the last letter of a value that lost its
        // closing quote, or keep half of a trailing comment.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
            warn(fileName, lineNumber, "the value is not in double quotes");
            continue;
        }
        // A value of just two quotes is stored as an empty string.
        table.insert_or_assign(std::string(key), std::string(value.substr(1, value.size() - 2)));
    }
    return table;
}

}  // namespace morvane
