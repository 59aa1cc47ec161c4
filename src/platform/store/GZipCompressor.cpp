/*
 * Drives one zlib deflate stream and hands its output to the sink in pieces of up to 64 KiB. Both
 * public calls end in run() and differ there by the flush mode, so input may come in any number of
 * write() calls followed by one finish(). done_ closes the stream for good: after finish(), a zlib
 * failure or a refusal by the sink, further calls return false.
 */
#include "platform/store/GZipCompressor.h"

#include "platform/store/StoreError.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

namespace morvane {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // 32 KiB window, gzip header and trailer

}  // namespace

void GZipCompressor::StreamDeleter::operator()(z_stream_s* stream) const {
  deflateEnd(stream);
  delete stream;
}

GZipCompressor::GZipCompressor(ByteSink sink, int level) : stream_(new z_stream_s{}), sink_(std::move(sink)) {
  if (deflateInit2(stream_.get(), std::clamp(level, -1, 9), Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    done_ = true;
  }
}

// The z_stream lives on the heap, so a move leaves it at the address that zlib's own state points
// back to.
GZipCompressor::GZipCompressor(GZipCompressor&&) noexcept = default;
GZipCompressor& GZipCompressor::operator=(GZipCompressor&&) noexcept = default;
GZipCompressor::~GZipCompressor() = default;

bool GZipCompressor::write(std::span<const std::uint8_t> bytes, std::string* error) {
  return run(bytes, Z_NO_FLUSH, error);
}

bool GZipCompressor::finish(std::string* error) {
  const bool ok = run({}, Z_FINISH, error);
  done_ = true;
  return ok;
}

bool GZipCompressor::run(std::span<const std::uint8_t> bytes, int flush, std::string* error) {
  if (done_) return setError(error, "the GZip stream is finished or failed");
  std::array<std::uint8_t, 64 * 1024> buffer;
  // A do-while, because finish() passes no bytes and deflate must still be called with Z_FINISH.
  do {
    const std::size_t chunk = std::min<std::size_t>(bytes.size(), UINT_MAX);
    stream_->next_in = const_cast<Bytef*>(bytes.data());
    stream_->avail_in = static_cast<uInt>(chunk);
    bytes = bytes.subspan(chunk);
    do {
      stream_->next_out = buffer.data();
      stream_->avail_out = static_cast<uInt>(buffer.size());
      // Z_BUF_ERROR just means no progress, as when the previous call filled the buffer exactly,
      // so it does not count as a failure.
      if (deflate(stream_.get(), flush) == Z_STREAM_ERROR) {
        done_ = true;
        return setError(error, "GZip compression failed");
      }
      const std::size_t produced = buffer.size() - stream_->avail_out;
      if (produced > 0 && !sink_(std::span<const std::uint8_t>(buffer.data(), produced))) {
        done_ = true;
        return setError(error, "GZip output was refused");
      }
    } while (stream_->avail_out == 0);
  } while (!bytes.empty());
  return true;
}

}  // namespace morvane
