#pragma once
// The numeric format patterns of the kit's read-outs, printed without the locale:
//   ""            shortest text that reads back as the value ("2.5", "12");
//   "F2", "N1"    fixed decimals (N and F alike, no grouping);
//   "0", "0.0", "0.00##"  at least as many decimals as '0's after the point and at most as many
//                 as '0's and '#'s together ("#" and "0" before the point both give the
//                 integer part as is).
// Any other pattern prints the shortest text.

#include <string>
#include <string_view>

namespace morvane {

struct NumberPattern {
    static std::string format(float value, std::string_view pattern);
};

}  // namespace morvane
