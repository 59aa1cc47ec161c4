#pragma once

// Streaming GZip compression (zlib with a gzip header): bytes written in go out to the sink
// compressed; finish() writes the trailer.

#include "platform/store/ByteSink.h"

#include <memory>
#include <string>

struct z_stream_s;

namespace morvane {

class GZipCompressor {
public:
  // `level` 0 (store) to 9 (smallest); -1 is zlib's default.
  explicit GZipCompressor(ByteSink sink, int level = -1);
  GZipCompressor(GZipCompressor&&) noexcept;
  GZipCompressor& operator=(GZipCompressor&&) noexcept;
  ~GZipCompressor();

  bool write(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  bool finish(std::string* error = nullptr);

private:
  bool run(std::span<const std::uint8_t> bytes, int flush, std::string* error);

  struct StreamDeleter {
    void operator()(z_stream_s* stream) const;
  };
  std::unique_ptr<z_stream_s, StreamDeleter> stream_;
  ByteSink sink_;
  bool done_ = false;  // finished or failed
};

}  // namespace morvane
