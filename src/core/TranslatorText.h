#pragma once
// Reads one language text: UTF-8 lines of the form  key = "value". Blank lines and lines whose
// trimmed form begins with "//" are skipped. The line is split at every "="; the key is the first
// piece trimmed, the value the second piece trimmed without its enclosing double quotes, so a
// value cannot hold "=" and anything after a second "=" is ignored. A key given twice keeps its
// last value. "|" stays in the value; lookups turn it into a line break.
//
// A malformed line (no "=", an empty key, or a value that does not both begin and end with a
// double quote, such as one missing its closing quote or followed by a comment) is skipped with
// a warning naming the file and the line number, and the rest of the text still loads.

#include <string>
#include <string_view>
#include <unordered_map>

namespace morvane {

using TranslatorTable = std::unordered_map<std::string, std::string>;

/// `fileName` only names the text in warnings.
TranslatorTable parseTranslatorText(std::string_view text, std::string_view fileName);

}  // namespace morvane
