#include "projects/FramedGZipEncoder.h"

#include "platform/store/Base64.h"
#include "platform/store/StoreError.h"
#include "projects/ProjectFormat.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace morvane {
namespace {

// The count (patched at the end), then the GZip header: magic, deflate, no flags, no time,
// no extra flags, OS unknown.
constexpr std::array<std::uint8_t, 14> kPrefix = {0, 0, 0, 0, 0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 0xff};
// An empty final block with fixed codes: it ends the deflate stream.
constexpr std::array<std::uint8_t, 2> kFinalBlock = {0x03, 0x00};

void putLittleEndian(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(value >> (8 * i));
}

}  // namespace

FramedGZipEncoder::Block FramedGZipEncoder::deflateBlock(std::string_view text, int level) {
    if (text.size() > ProjectFormat::maxTextBytes) throw std::length_error("the project is too large to save");
    Block block;
    block.size = text.size();
    if (text.empty()) return block;
    block.crc = std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
    z_stream stream{};
    // Raw deflate (negative window bits): the header and trailer are the encoder's.
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("GZip compression could not start");
    // Room for the worst case plus the flush marker.
    block.deflated.resize(deflateBound(&stream, uLong(text.size())) + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = block.deflated.data();
    stream.avail_out = uInt(block.deflated.size());
    // A sync flush ends the block on a byte boundary, so blocks join by concatenation.
    const int result = deflate(&stream, Z_SYNC_FLUSH);
    const bool complete = result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    block.deflated.resize(stream.total_out);
    deflateEnd(&stream);
    if (!complete) throw std::runtime_error("GZip compression failed");
    return block;
}

FramedGZipEncoder::FramedGZipEncoder(ProjectOutput& out) : out_(out) {}

bool FramedGZipEncoder::put(std::span<const std::uint8_t> bytes, std::string* error) {
    // Complete the carried group, encode every whole group, carry the rest.
    std::uint8_t group[3];
    std::size_t used = 0;
    std::string text;
    if (carried_ > 0) {
        if (carried_ + bytes.size() < 3) {
            for (const std::uint8_t b : bytes) carry_[carried_++] = b;
            return true;
        }
        std::copy_n(carry_, carried_, group);
        used = 3 - carried_;
        std::copy_n(bytes.begin(), used, group + carried_);
        text = base64Encode(group);
        carried_ = 0;
    }
    const std::size_t whole = (bytes.size() - used) / 3 * 3;
    text += base64Encode(bytes.subspan(used, whole));
    for (std::size_t i = used + whole; i < bytes.size(); ++i) carry_[carried_++] = bytes[i];
    return text.empty() || out_.write(text, error);
}

bool FramedGZipEncoder::append(const Block& block, std::string* error) {
    // Nothing goes out for an empty block, so a zero count still means the prefix is not out yet.
    if (block.size == 0) return true;
    if (size_ == 0 && !put(kPrefix, error)) return false;
    if (block.size > ProjectFormat::maxTextBytes - size_) return setError(error, "the project is too large to save");
    crc_ = std::uint32_t(crc32_combine(crc_, block.crc, z_off_t(block.size)));
    size_ += block.size;
    return put(block.deflated, error);
}

bool FramedGZipEncoder::finish(std::string* error) {
    if (size_ == 0 && !put(kPrefix, error)) return false;
    std::array<std::uint8_t, 10> tail{};
    std::copy(kFinalBlock.begin(), kFinalBlock.end(), tail.begin());
    putLittleEndian(tail.data() + 2, crc_);
    putLittleEndian(tail.data() + 6, std::uint32_t(size_));
    if (!put(tail, error)) return false;
    if (carried_ > 0) {
        if (!out_.write(base64Encode(std::span(carry_, carried_)), error)) return false;
        carried_ = 0;
    }
    // The first eight characters hold the count and the two magic bytes.
    std::array<std::uint8_t, 6> head{0, 0, 0, 0, kPrefix[4], kPrefix[5]};
    putLittleEndian(head.data(), std::uint32_t(size_));
    return out_.overwriteStart(base64Encode(head), error);
}

std::string FramedGZipEncoder::Compress(std::string_view text) {
    ProjectTextOutput out;
    FramedGZipEncoder encoder(out);
    std::string error;
    if (!encoder.append(deflateBlock(text), &error) || !encoder.finish(&error)) throw std::runtime_error(error);
    return std::move(out.text);
}

}  // namespace morvane
