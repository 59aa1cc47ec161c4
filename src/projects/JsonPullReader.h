#pragma once
// A JSON reader that walks the text token by token as the caller asks for values, pulling text
// in pieces from a source, so that a large project is read without holding its text or a
// document tree. It accepts strict JSON only (RFC 8259) and throws JsonPullReader::Error, with
// the byte offset, at the first fault. Numbers are read with std::from_chars (no locale);
// strings come out as valid UTF-8 (bad bytes and lone surrogates become U+FFFD).
//
//   reader.beginObject();
//   while (reader.nextMember(key)) { if (key == "x") x = reader.readFloat(); else reader.skipValue(); }

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvane {

class JsonPullReader {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    enum class Kind { Object, Array, String, Number, Bool, Null };

    /// Appends the next piece of text to `buffer`; false when the text has ended.
    using Source = std::function<bool(std::string& buffer)>;

    /// Containers nest at most this deep; strings are at most this long.
    static constexpr std::size_t kMaxDepth = 256;
    static constexpr std::size_t kMaxStringBytes = 1 << 20;

    explicit JsonPullReader(Source source);

    /// The kind of the next value.
    Kind peek();

    void beginObject();
    /// The next member's key, or false at the object's end (which it consumes).
    bool nextMember(std::string& key);
    void beginArray();
    /// True when another element follows, false at the array's end (which it consumes).
    bool nextElement();

    /// A number, rounded to the nearest float; beyond the float range it is the largest finite
    /// float of its sign, below it zero.
    float readFloat();
    /// A number that is a whole value in the 32-bit range.
    std::int32_t readInt();
    bool readBool();
    void readString(std::string& out);
    /// Skips one value of any kind.
    void skipValue();
    /// Only white space may follow the top-level value.
    void expectEnd();

    /// Bytes consumed so far.
    std::size_t offset() const { return consumed_ + pos_; }

    [[noreturn]] void fail(const std::string& message) const;

private:
    /// Makes at least `count` bytes available from pos_; false when the text ends first.
    bool ensure(std::size_t count) { return buffer_.size() - pos_ >= count || refill(count); }
    bool refill(std::size_t count);
    void skipSpace() {
        while (ensure(1)) {
            const char c = buffer_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            ++pos_;
        }
    }
    char next();
    void expect(char c) {
        if (ensure(1) && buffer_[pos_] == c) ++pos_;
        else failExpected(c);
    }
    [[noreturn]] void failExpected(char c) const;
    /// A number token checked against JSON's grammar; valid until the next read.
    std::string_view scanNumber();
    void push();
    void readLiteral(std::string_view word);
    std::uint32_t readHex4();

    Source source_;
    std::string buffer_;
    std::size_t pos_ = 0;
    std::size_t consumed_ = 0;
    bool ended_ = false;
    // One entry per open container: true while it has had no element yet.
    std::vector<bool> first_;
    std::string scratch_;
};

}  // namespace morvane
