#pragma once
// Reads the compressed project form (see FramedGZipEncoder) from Base64 text given in pieces of
// any size, and hands the decompressed bytes on as they come. The count in front of the GZip
// stream must match what the stream holds: a stream that gives more bytes stops at once, and
// one that ends with fewer fails at finish(). Spaces and line breaks in the Base64 text are
// skipped; any other character outside its alphabet, and anything after its '=' fill, fail.

#include "platform/store/ByteSink.h"
#include "platform/store/GZipDecompressor.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

class FramedGZipDecoder {
public:
    explicit FramedGZipDecoder(ByteSink out);

    bool write(std::string_view base64Text, std::string* error);
    /// The text has ended: the stream must be complete and as long as its count.
    bool finish(std::string* error);

    /// The whole text of a compressed form, in memory; nothing, with the reason, when it is
    /// damaged.
    static std::optional<std::string> Decompress(std::string_view base64Text, std::string* error = nullptr);

private:
    bool decoded(std::span<const std::uint8_t> bytes, std::string* error);

    ByteSink out_;
    std::string pending_;  // Base64 characters short of a group of four
    bool filled_ = false;  // the '=' fill was seen
    std::uint8_t countBytes_[4] = {};
    std::size_t countRead_ = 0;
    std::int64_t count_ = -1;  // until its four bytes have arrived
    std::optional<GZipDecompressor> gzip_;
    bool failed_ = false;
};

}  // namespace morvane
