/*
 * Turns text pulled from the source in pieces into JSON tokens, with buffer_ as a window on the
 * text and pos_ as the place reached in it. Reads ask ensure for the bytes they need, and refill
 * drops the consumed front before pulling more, so no pointer or view into the buffer outlives the
 * next read. Containers are walked by begin and next calls that share the first_ stack. Between
 * two next calls the caller must read or skip exactly one value, because the next call expects a
 * comma or the closing bracket. Faults end in fail, which throws.
 */
#include "projects/JsonPullReader.h"

#include "projects/Utf8Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace morvane {
namespace {

// scanNumber's window doubles from 64 up to this size; a number that still fills the whole buffer
// there is refused, so a endless digit run cannot grow the buffer without limit.
constexpr std::size_t kMaxNumberChars = 4096;

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Whether a number token that does not fit a float lies above its range (rather than below):
// the decimal position of its first significant digit plus its exponent.
bool aboveRange(std::string_view token) {
    std::size_t i = token.starts_with('-') ? 1 : 0;
    // The value is read as 0.d times ten to this power: "12.5" gives 2, "0.00012" gives -3.
    std::int64_t magnitude = 0;
    bool significant = false;
    for (; i < token.size() && isDigit(token[i]); ++i) {
        significant = significant || token[i] != '0';
        if (significant) ++magnitude;
    }
    if (i < token.size() && token[i] == '.') {
        for (++i; i < token.size() && isDigit(token[i]); ++i) {
            if (significant) break;
            if (token[i] != '0') significant = true;
            else --magnitude;
        }
        while (i < token.size() && isDigit(token[i])) ++i;
    }
    std::int64_t exponent = 0;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        const bool negative = i < token.size() && token[i] == '-';
        if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
        // The cap keeps a long run of exponent digits from overflowing the 64-bit sum.
        for (; i < token.size(); ++i) exponent = std::min<std::int64_t>(exponent * 10 + (token[i] - '0'), 1'000'000'000);
        if (negative) exponent = -exponent;
    }
    // "1e39" gives 1 + 39 = 40, above; "0.001e-50" gives -2 - 50 = -52, below. Values near 1 never
    // get here, so the exact threshold does not matter.
    return magnitude + exponent > 0;
}

}  // namespace

JsonPullReader::JsonPullReader(Source source) : source_(std::move(source)) {}

void JsonPullReader::fail(const std::string& message) const {
    throw Error(message + " at byte " + std::to_string(offset()));
}

bool JsonPullReader::refill(std::size_t count) {
    // A piece may be shorter than the need, so this loops. The count is tested again after the
    // source reports its end, so text appended by that last call still counts.
    while (buffer_.size() - pos_ < count) {
        if (ended_) return false;
        // The consumed bytes move into consumed_, so offset() is unchanged: pos_ 100 with
        // consumed_ 0 becomes pos_ 0 with consumed_ 100.
        if (pos_ > 0) {
            buffer_.erase(0, pos_);
            consumed_ += pos_;
            pos_ = 0;
        }
        if (!source_(buffer_)) ended_ = true;
    }
    return true;
}

char JsonPullReader::next() {
    if (!ensure(1)) fail("unexpected end of the text");
    return buffer_[pos_++];
}

void JsonPullReader::failExpected(char c) const {
    // expect has already tried to refill, so an empty rest here means that the text has ended.
    fail(pos_ < buffer_.size() ? std::string("expected '") + c + "'" : "unexpected end of the text");
}

// Consumes the white space but not the value, so the matching read can follow. Only the first
// character is judged: "tru" is a Bool here and fails in readLiteral.
JsonPullReader::Kind JsonPullReader::peek() {
    skipSpace();
    if (!ensure(1)) fail("unexpected end of the text");
    const char c = buffer_[pos_];
    switch (c) {
        case '{': return Kind::Object;
        case '[': return Kind::Array;
        case '"': return Kind::String;
        case 't':
        case 'f': return Kind::Bool;
        case 'n': return Kind::Null;
        default:
            if (c == '-' || isDigit(c)) return Kind::Number;
            fail("unexpected character");
    }
}

void JsonPullReader::push() {
    // The stack's size is the nesting depth, so this also bounds the recursion of skipValue.
    if (first_.size() >= kMaxDepth) fail("values nested too deeply");
    first_.push_back(true);
}

void JsonPullReader::beginObject() {
    skipSpace();
    expect('{');
    push();
}

bool JsonPullReader::nextMember(std::string& key) {
    skipSpace();
    // The closing brace is looked for before the comma, so "{}" ends at once, while "{"a":1,}"
    // fails because readString finds no quote after the comma. At the end key is left as it was.
    if (ensure(1) && buffer_[pos_] == '}') {
        ++pos_;
        first_.pop_back();
        return false;
    }
    if (!first_.back()) {
        expect(',');
        skipSpace();
    }
    first_.back() = false;
    readString(key);
    skipSpace();
    expect(':');
    return true;
}

void JsonPullReader::beginArray() {
    skipSpace();
    expect('[');
    push();
}

bool JsonPullReader::nextElement() {
    skipSpace();
    if (ensure(1) && buffer_[pos_] == ']') {
        ++pos_;
        first_.pop_back();
        return false;
    }
    // Nothing after the comma is examined here, so "[1,]" returns true once more and fails in the
    // read of the missing value.
    if (!first_.back()) expect(',');
    first_.back() = false;
    return true;
}

std::string_view JsonPullReader::scanNumber() {
    skipSpace();
    // Scans within what the buffer holds; a number running to its end is scanned again with
    // more text, up to the length limit.
    for (std::size_t want = 64;; want *= 2) {
        // When the text ends inside the window, the rest of it is in the buffer and a token
        // touching the buffer's end is complete.
        const bool textEnds = !ensure(want);
        // Taken afresh on each pass, since ensure may have moved the buffer's bytes.
        const char* const begin = buffer_.data() + pos_;
        const char* const end = buffer_.data() + buffer_.size();
        const char* p = begin;
        const auto digit = [&] { return p < end && isDigit(*p); };
        const auto digits = [&] {
            if (!digit()) return false;
            while (digit()) ++p;
            return true;
        };
        bool ok = true;
        if (p < end && *p == '-') ++p;
        // A leading zero stands alone: "012" yields the token "0" and leaves "12" for the caller's
        // next expect to refuse.
        if (p < end && *p == '0') ++p;
        else ok = digits();
        if (ok && p < end && *p == '.') {
            ++p;
            ok = digits();
        }
        if (ok && p < end && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p < end && (*p == '+' || *p == '-')) ++p;
            ok = digits();
        }
        // Tested before ok, because a number cut at the window's end, such as "1.", looks
        // malformed though its digits may be in the next piece.
        if (p == end && !textEnds) {
            if (want >= kMaxNumberChars) fail("number too long");
            continue;
        }
        if (!ok) fail("malformed number");
        // Only pos_ moves; the bytes stay in place until the next refill, which is why the
        // returned view can still be parsed.
        pos_ += std::size_t(p - begin);
        return {begin, std::size_t(p - begin)};
    }
}

float JsonPullReader::readFloat() {
    const std::string_view token = scanNumber();
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars leaves value unset here, so the token's text decides the side: "1e39" becomes the
    // largest float, and "-1e-60" becomes negative zero.
    if (ec == std::errc::result_out_of_range) {
        const float sign = token.starts_with('-') ? -1.0f : 1.0f;
        return aboveRange(token) ? sign * std::numeric_limits<float>::max() : sign * 0.0f;
    }
    if (ec != std::errc() || end != token.data() + token.size()) fail("malformed number");
    return value;
}

std::int32_t JsonPullReader::readInt() {
    const std::string_view token = scanNumber();
    const char* first = token.data();
    const char* last = token.data() + token.size();
    // Plain digits are parsed as 64-bit, so "3000000000" is read whole and then refused by the
    // 32-bit range test instead of wrapping.
    if (std::none_of(first, last, [](char c) { return c == '.' || c == 'e' || c == 'E'; })) {
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(first, last, value);
        if (ec == std::errc() && end == last && value >= INT32_MIN && value <= INT32_MAX) return std::int32_t(value);
        fail("integer out of range");
    }
    // A fraction or exponent is allowed if the value is whole: "1.5e1" gives 15, "1.5" fails. A
    // double holds every 32-bit integer exactly, so nothing is rounded on the way.
    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || value != std::trunc(value) || value < INT32_MIN || value > INT32_MAX)
        fail("expected a whole number");
    return std::int32_t(value);
}

void JsonPullReader::readLiteral(std::string_view word) {
    skipSpace();
    // Compares a prefix only; in "truex" the x is left for the next read to refuse.
    if (!ensure(word.size()) || std::string_view(buffer_).substr(pos_, word.size()) != word)
        fail("expected " + std::string(word));
    pos_ += word.size();
}

bool JsonPullReader::readBool() {
    if (peek() != Kind::Bool) fail("expected true or false");
    // peek left pos_ on the first letter, and readLiteral then checks the whole word.
    const bool value = buffer_[pos_] == 't';
    readLiteral(value ? "true" : "false");
    return value;
}

std::uint32_t JsonPullReader::readHex4() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = next();
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) fail("malformed \\u escape");
        // The first digit weighs most: "00e9" runs through 0, 0, 14 and 14 * 16 + 9 = 233.
        value = value * 16 + std::uint32_t(digit);
    }
    return value;
}

void JsonPullReader::readString(std::string& out) {
    skipSpace();
    expect('"');
    // Most strings are short plain ASCII held whole in the buffer.
    for (std::size_t at = pos_; at < buffer_.size(); ++at) {
        const auto c = static_cast<unsigned char>(buffer_[at]);
        if (c == '"') {
            out.assign(buffer_, pos_, at - pos_);
            pos_ = at + 1;
            return;
        }
        if (c == '\\' || c < 0x20 || c >= 0x80) break;
    }
    scratch_.clear();
    for (;;) {
        if (!ensure(1)) fail("unterminated string");
        // A run of plain characters goes in one append.
        std::size_t run = pos_;
        // Bytes from 0x80 up stay in the run; they are judged once the string is whole.
        while (run < buffer_.size()) {
            const auto c = static_cast<unsigned char>(buffer_[run]);
            if (c == '"' || c == '\\' || c < 0x20) break;
            ++run;
        }
        scratch_.append(buffer_, pos_, run - pos_);
        pos_ = run;
        // Checked after each run, so a string that never closes is stopped while it is being
        // gathered.
        if (scratch_.size() > kMaxStringBytes) fail("string too long");
        // The run reached the end of the held text, and the closing quote may be in the next
        // piece.
        if (pos_ == buffer_.size()) continue;
        const char c = buffer_[pos_++];
        if (c == '"') break;
        if (c != '\\') {
            // Steps back so that the reported offset is that of the offending byte.
            --pos_;
            fail("control character in a string");
        }
        switch (const char e = next()) {
            case '"': scratch_ += '"'; break;
            case '\\': scratch_ += '\\'; break;
            case '/': scratch_ += '/'; break;
            case 'b': scratch_ += '\b'; break;
            case 'f': scratch_ += '\f'; break;
            case 'n': scratch_ += '\n'; break;
            case 'r': scratch_ += '\r'; break;
            case 't': scratch_ += '\t'; break;
            case 'u': {
                std::uint32_t code = readHex4();
                if (code >= 0xD800 && code <= 0xDBFF && ensure(2) && buffer_[pos_] == '\\' && buffer_[pos_ + 1] == 'u') {
                    pos_ += 2;
                    const std::uint32_t low = readHex4();
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else {
                        // The second escape was no low surrogate, so the first is appended by
                        // itself and the second as a character of its own.
                        Utf8Text::appendCodePoint(scratch_, code);
                        code = low;
                    }
                }
                Utf8Text::appendCodePoint(scratch_, code);
                break;
            }
            default:
                (void)e;
                --pos_;
                fail("unknown escape in a string");
        }
    }
    out.clear();
    // Cleaned only now, since a multi-byte character may have been split between two pieces.
    Utf8Text::appendSanitized(out, scratch_);
}

// Goes through the ordinary readers, so a skipped value must be as well formed as a used one.
// Numbers are only scanned, so one outside every numeric range can still be skipped.
void JsonPullReader::skipValue() {
    switch (peek()) {
        case Kind::Object: {
            std::string key;
            beginObject();
            while (nextMember(key)) skipValue();
            break;
        }
        case Kind::Array:
            beginArray();
            while (nextElement()) skipValue();
            break;
        case Kind::String: {
            std::string text;
            readString(text);
            break;
        }
        case Kind::Number: scanNumber(); break;
        case Kind::Bool: readBool(); break;
        case Kind::Null: readLiteral("null"); break;
    }
}

void JsonPullReader::expectEnd() {
    skipSpace();
    // White space is already consumed, so any byte still obtainable is a fault. This also runs the
    // source to its end.
    if (ensure(1)) fail("text after the end of the project");
}

}  // namespace morvane
