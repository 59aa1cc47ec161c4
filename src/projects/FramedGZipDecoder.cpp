/*
 * Decodes Base64 text that arrives in pieces and streams the decompressed bytes to a sink. write
 * gathers groups of four characters and passes their bytes to decoded, which takes the four count
 * bytes first and feeds the rest to the GZip decompressor. Call write any number of times, then
 * finish once; after a failure, further calls are refused.
 */
#include "projects/FramedGZipDecoder.h"

#include "platform/store/Base64.h"
#include "platform/store/StoreError.h"

namespace morvane {

FramedGZipDecoder::FramedGZipDecoder(ByteSink out) : out_(std::move(out)) {}

bool FramedGZipDecoder::write(std::string_view text, std::string* error) {
    if (failed_) return setError(error, "the compressed text failed before");
    while (!text.empty()) {
        // Runs of alphabet characters go in one append.
        std::size_t run = 0;
        while (run < text.size() && !filled_ && text[run] != '=' && text[run] > ' ') ++run;
        pending_.append(text.substr(0, run));
        text.remove_prefix(run);
        if (text.empty()) break;
        const char c = text.front();
        text.remove_prefix(1);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (filled_ && c != '=') {
            failed_ = true;
            return setError(error, "Base64 data after padding");
        }
        filled_ = filled_ || c == '=';
        pending_ += c;
    }
    // Whole groups now; the fill may only end the text, which finish() checks.
    const std::size_t whole = pending_.size() / 4 * 4;
    if (whole == 0) return true;
    std::string reason;
    const auto bytes = base64Decode(std::string_view(pending_).substr(0, whole), &reason);
    pending_.erase(0, whole);
    if (!bytes) {
        failed_ = true;
        return setError(error, reason);
    }
    return decoded(*bytes, error);
}

bool FramedGZipDecoder::decoded(std::span<const std::uint8_t> bytes, std::string* error) {
    // The count may be split across writes, so countRead_ keeps the progress between calls.
    while (countRead_ < 4 && !bytes.empty()) {
        countBytes_[countRead_++] = bytes.front();
        bytes = bytes.subspan(1);
        if (countRead_ < 4) continue;
        // The count is little-endian: bytes 05 01 00 00 give 261. A set top bit makes it negative
        // as a signed value, which is rejected below.
        const std::uint32_t raw = std::uint32_t(countBytes_[0]) | std::uint32_t(countBytes_[1]) << 8 |
                                  std::uint32_t(countBytes_[2]) << 16 | std::uint32_t(countBytes_[3]) << 24;
        count_ = std::int32_t(raw);
        if (count_ < 0) {
            failed_ = true;
            return setError(error, "the byte count is negative");
        }
        // The decompressor needs the count as an argument, so it can exist only from here on.
        gzip_.emplace(out_, std::size_t(count_));
    }
    // The count may have used up this piece, leaving nothing for the decompressor yet.
    if (bytes.empty()) return true;
    std::string reason;
    if (!gzip_->write(bytes, &reason)) {
        failed_ = true;
        return setError(error, reason);
    }
    return true;
}

bool FramedGZipDecoder::finish(std::string* error) {
    if (failed_) return setError(error, "the compressed text failed before");
    failed_ = true;  // spent either way
    if (!pending_.empty()) return setError(error, "Base64 text length is not a multiple of four");
    // No decompressor means that fewer than four count bytes arrived.
    if (!gzip_) return setError(error, "the compressed text is too short");
    std::string reason;
    if (!gzip_->finish(&reason)) return setError(error, reason);
    if (gzip_->outputSize() != std::size_t(count_))
        return setError(error, "the byte count " + std::to_string(count_) + " does not match the " +
                                   std::to_string(gzip_->outputSize()) + " bytes of the GZip stream");
    return true;
}

std::optional<std::string> FramedGZipDecoder::Decompress(std::string_view base64Text, std::string* error) {
    std::string text;
    FramedGZipDecoder decoder([&text](std::span<const std::uint8_t> bytes) {
        text.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return true;
    });
    // If write fails, finish is skipped, so the error keeps its first reason.
    if (!decoder.write(base64Text, error) || !decoder.finish(error)) return std::nullopt;
    return text;
}

}  // namespace morvane
