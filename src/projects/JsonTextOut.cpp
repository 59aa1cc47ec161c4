/*
 * Appends single JSON tokens to the caller's string without tracking structure: apart from the
 * fixed vector, quaternion and colour objects, the caller places commas and brackets itself.
 * Numbers are formatted in stack buffers of kNumberRoom characters and then appended in one go.
 */
#include "projects/JsonTextOut.h"

#include "projects/Utf8Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace morvane {
namespace {

constexpr std::string_view kHex = "0123456789abcdef";

// Enough for the longest shortest-form float ("-1.17549435e-38") and any 64-bit int.
constexpr std::size_t kNumberRoom = 32;

// Needs kNumberRoom free characters at `at`, writes no terminating zero and returns the end of
// what it wrote.
char* putFloat(char* at, float value) {
    if (std::isnan(value)) value = 0.0f;
    else if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    return std::to_chars(at, at + kNumberRoom, value).ptr;
}

// `fields` pairs each component with its key, e.g. {"x", v.x}.
template <std::size_t N>
void appendFields(std::string& out, const char (&keys)[N], const float (&values)[N - 1]) {
    // N counts the literal's terminating zero, so there are N - 1 components. Each takes its
    // number, four characters of quoted key and colon and at most one comma, which fits the 6
    // extra; the 2 are the braces. "xyz" gives 3 * 38 + 2 = 116.
    char buffer[(N - 1) * (kNumberRoom + 6) + 2];
    char* at = buffer;
    *at++ = '{';
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (i > 0) *at++ = ',';
        *at++ = '"';
        *at++ = keys[i];
        *at++ = '"';
        *at++ = ':';
        at = putFloat(at, values[i]);
    }
    *at++ = '}';
    out.append(buffer, at);
}

}  // namespace

void JsonTextOut::appendFloat(std::string& out, float value) {
    char buffer[kNumberRoom];
    out.append(buffer, putFloat(buffer, value));
}

void JsonTextOut::appendInt(std::string& out, std::int64_t value) {
    char buffer[kNumberRoom];
    out.append(buffer, std::to_chars(buffer, buffer + kNumberRoom, value).ptr);
}

void JsonTextOut::appendBool(std::string& out, bool value) { out.append(value ? "true" : "false"); }

void JsonTextOut::appendString(std::string& out, std::string_view value) {
    std::string clean;
    // Cleaned before escaping, so the loop sees valid UTF-8 and can copy multi-byte characters
    // byte by byte.
    Utf8Text::appendSanitized(clean, value);
    out += '"';
    for (const char c : clean) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out.append("\\\""); break;
            case '\\': out.append("\\\\"); break;
            case '\b': out.append("\\b"); break;
            case '\f': out.append("\\f"); break;
            case '\n': out.append("\\n"); break;
            case '\r': out.append("\\r"); break;
            case '\t': out.append("\\t"); break;
            default:
                if (byte < 0x20) {
                    out.append("\\u00");
                    out += kHex[byte >> 4];
                    out += kHex[byte & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void JsonTextOut::appendVector3(std::string& out, Vector3 v) { appendFields(out, "xyz", {v.x, v.y, v.z}); }

void JsonTextOut::appendQuaternion(std::string& out, const Quaternion& q) {
    appendFields(out, "xyzw", {q.x, q.y, q.z, q.w});
}

void JsonTextOut::appendColor(std::string& out, const Color& c) { appendFields(out, "rgba", {c.r, c.g, c.b, c.a}); }

void JsonTextOut::appendKey(std::string& out, std::string_view name) {
    out += '"';
    out.append(name);
    out.append("\":");
}

}  // namespace morvane
