/*
 * Builds the overlay's label from the resolved name, measuring it in code points, so a single
 * letter of several bytes still counts as one.
 */
#include "core/WaitingScreenLabel.h"

#include "core/StringExtensions.h"
#include "core/Translator.h"
#include "platform/text/Utf8.h"

namespace morvane {

std::string waitingScreenLabel(std::string_view opname) {
    const std::string name = opname.empty() ? std::string() : Translator::getValueIfRefrence(opname);
    if (decodeUtf8(name).codepoints.size() < 2) return {};
    return StringExtensions::FirstCharToUpper(name) + "...";
}

}  // namespace morvane
