/*
 * Feeds compressed bytes to one zlib inflate stream and passes the output to the sink, counting it
 * in produced_. write() takes pieces cut anywhere and drains zlib's output before it returns, so
 * finish() has nothing to inflate and just checks that the end was seen. ended_ turns later bytes
 * into an error, and failed_ makes later write() and finish() calls fail.
 */
#include "platform/store/GZipDecompressor.h"

#include "platform/store/StoreError.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

namespace morvane {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // up to 32 KiB window, gzip header and trailer only

}  // namespace

void GZipDecompressor::StreamDeleter::operator()(z_stream_s* stream) const {
  inflateEnd(stream);
  delete stream;
}

GZipDecompressor::GZipDecompressor(ByteSink sink, std::size_t outputLimit)
    : stream_(new z_stream_s{}), sink_(std::move(sink)), outputLimit_(outputLimit) {
  if (inflateInit2(stream_.get(), kGzipWindowBits) != Z_OK) failed_ = true;
}

GZipDecompressor::GZipDecompressor(GZipDecompressor&&) noexcept = default;
GZipDecompressor& GZipDecompressor::operator=(GZipDecompressor&&) noexcept = default;
GZipDecompressor::~GZipDecompressor() = default;

bool GZipDecompressor::write(std::span<const std::uint8_t> compressed, std::string* error) {
  const auto fail = [&](std::string text) {
    failed_ = true;
    return setError(error, std::move(text));
  };
  if (failed_) return setError(error, "the GZip stream has failed");
  std::array<std::uint8_t, 64 * 1024> buffer;
  while (!compressed.empty()) {
    // Bytes left over from the piece that held the trailer land here on the next round, so a
    // second gzip member appended to the first is refused too. An empty write after the end still
    // succeeds.
    if (ended_) return fail("data after the end of the GZip stream");
    const std::size_t chunk = std::min<std::size_t>(compressed.size(), UINT_MAX);
    stream_->next_in = const_cast<Bytef*>(compressed.data());
    stream_->avail_in = static_cast<uInt>(chunk);
    do {
      stream_->next_out = buffer.data();
      stream_->avail_out = static_cast<uInt>(buffer.size());
      const int result = inflate(stream_.get(), Z_NO_FLUSH);
      if (result == Z_NEED_DICT || result == Z_DATA_ERROR || result == Z_MEM_ERROR || result == Z_STREAM_ERROR) {
        return fail(std::string("corrupt GZip data") + (stream_->msg ? std::string(": ") + stream_->msg : ""));
      }
      const std::size_t produced = buffer.size() - stream_->avail_out;
      // produced_ stays at or below outputLimit_, so the subtraction cannot wrap. With a limit of
      // 100 and 90 bytes already out, a further 20 fail as 20 > 10, before the sink gets them.
      if (produced > outputLimit_ - produced_) {
        return fail("GZip data expands beyond the limit of " + std::to_string(outputLimit_) + " bytes");
      }
      produced_ += produced;
      if (produced > 0 && !sink_(std::span<const std::uint8_t>(buffer.data(), produced))) {
        return fail("GZip output was refused");
      }
      if (result == Z_STREAM_END) ended_ = true;
    } while (stream_->avail_out == 0 && !ended_);
    compressed = compressed.subspan(chunk - stream_->avail_in);
  }
  return true;
}

bool GZipDecompressor::finish(std::string* error) {
  if (failed_) return setError(error, "the GZip stream has failed");
  if (!ended_) {
    failed_ = true;
    return setError(error, "GZip data ends early (truncated stream)");
  }
  return true;
}

}  // namespace morvane
