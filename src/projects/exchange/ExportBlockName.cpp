/*
 * Joins an object's name and number into one blank-free word: "Left arm" with 7 gives
 * "Left_arm.007".
 */
#include "projects/exchange/ExportBlockName.h"

#include <algorithm>

namespace morvane {

std::string exportBlockName(std::string_view name, int index) {
    std::string block(name.empty() ? std::string_view("object") : name);
    std::replace_if(block.begin(), block.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }, '_');
    std::string number = std::to_string(index);
    // Pads short numbers only: 12 becomes "012", while 1000 keeps its four digits.
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return block + "." + number;
}

}  // namespace morvane
