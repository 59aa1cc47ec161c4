#pragma once

// Streaming GZip decompression: compressed bytes written in go out to the sink decompressed.
// Output beyond `outputLimit` bytes fails the stream, which keeps a small hostile input from
// expanding without bound.

#include "platform/store/ByteSink.h"

#include <cstddef>
#include <memory>
#include <string>

struct z_stream_s;

namespace morvane {

class GZipDecompressor {
public:
  GZipDecompressor(ByteSink sink, std::size_t outputLimit);
  GZipDecompressor(GZipDecompressor&&) noexcept;
  GZipDecompressor& operator=(GZipDecompressor&&) noexcept;
  ~GZipDecompressor();

  // Fails on corrupt data, on data after the end of the stream and past the output limit.
  bool write(std::span<const std::uint8_t> compressed, std::string* error = nullptr);
  // Fails when the stream has not reached its end (truncated input).
  bool finish(std::string* error = nullptr);

  std::size_t outputSize() const { return produced_; }

private:
  struct StreamDeleter {
    void operator()(z_stream_s* stream) const;
  };
  std::unique_ptr<z_stream_s, StreamDeleter> stream_;
  ByteSink sink_;
  std::size_t outputLimit_;
  std::size_t produced_ = 0;
  bool ended_ = false;   // the stream's trailer was read
  bool failed_ = false;
};

}  // namespace morvane
