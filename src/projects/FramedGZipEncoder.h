#pragma once
// The compressed project form: Base64 text (RFC 4648, '=' fill, no line breaks) of a 4-byte
// little-endian signed byte count N followed by a GZip stream (RFC 1952) of those N bytes.
//
// The stream is built from blocks that are deflated independently (several at once on worker
// threads) and joined in order: each block ends on a byte boundary, the stream ends with an
// empty final block, and the trailer's CRC-32 is combined from the blocks'. Any GZip reader
// reads it as one ordinary stream. N is known only at the end, so the first characters are
// written with a zero count and overwritten by finish().

#include "projects/ProjectOutput.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class FramedGZipEncoder {
public:
    /// One block of text, deflated: raw deflate data ending on a byte boundary (not final).
    struct Block {
        std::vector<std::uint8_t> deflated;
        std::uint32_t crc = 0;
        std::size_t size = 0;
    };
    /// zlib's fastest level: about five times the speed of its default for a quarter more
    /// bytes on mesh text.
    static constexpr int kLevel = 1;

    /// Deflates one block; needs no encoder and may run on any thread.
    static Block deflateBlock(std::string_view text, int level = kLevel);

    explicit FramedGZipEncoder(ProjectOutput& out);

    /// Blocks in text order. False when the output fails or the text outgrows the count.
    bool append(const Block& block, std::string* error);
    /// Ends the stream and writes the count; the encoder is spent afterwards.
    bool finish(std::string* error);

    /// The whole compressed form of a text, in memory; throws std::length_error past
    /// ProjectFormat::maxTextBytes.
    static std::string Compress(std::string_view text);

private:
    bool put(std::span<const std::uint8_t> bytes, std::string* error);

    ProjectOutput& out_;
    std::uint32_t crc_ = 0;
    std::size_t size_ = 0;
    /// Bytes waiting for a full group of three before they become Base64.
    std::uint8_t carry_[2] = {};
    std::size_t carried_ = 0;
};

}  // namespace morvane
