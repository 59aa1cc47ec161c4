#pragma once
// Compact JSON tokens appended to a text: numbers through std::to_chars (no locale), the
// shortest digits that read back to the same float, and strings escaped and kept valid UTF-8.
// JSON has no NaN or infinity: a NaN is written as 0 and an infinity as the largest finite
// float of its sign, so that a file holding one still reads.

#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

struct JsonTextOut {
    static void appendFloat(std::string& out, float value);
    static void appendInt(std::string& out, std::int64_t value);
    static void appendBool(std::string& out, bool value);
    static void appendString(std::string& out, std::string_view value);
    /// {"x":..,"y":..,"z":..}
    static void appendVector3(std::string& out, Vector3 value);
    /// {"x":..,"y":..,"z":..,"w":..}
    static void appendQuaternion(std::string& out, const Quaternion& value);
    /// {"r":..,"g":..,"b":..,"a":..}
    static void appendColor(std::string& out, const Color& value);
    /// "name": (a key that needs no escaping)
    static void appendKey(std::string& out, std::string_view name);
};

}  // namespace morvane
