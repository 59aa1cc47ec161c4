/*
 * Runs the streaming compressor and decompressor over one complete buffer, collecting their output
 * in a vector through a shared kind of sink.
 */
#include "platform/store/GZip.h"

#include "platform/store/GZipCompressor.h"
#include "platform/store/GZipDecompressor.h"

namespace morvane {
namespace {

// The sink holds a reference, so `out` must outlive it; it accepts every chunk and does not stop
// the stream.
ByteSink appendTo(std::vector<std::uint8_t>& out) {
  return [&out](std::span<const std::uint8_t> chunk) {
    out.insert(out.end(), chunk.begin(), chunk.end());
    return true;
  };
}

}  // namespace

std::vector<std::uint8_t> gzipCompress(std::span<const std::uint8_t> bytes, int level) {
  std::vector<std::uint8_t> out;
  GZipCompressor compressor(appendTo(out), level);
  // Failure shows as an empty result, with partial output dropped.
  if (!compressor.write(bytes) || !compressor.finish()) out.clear();
  return out;
}

std::optional<std::vector<std::uint8_t>> gzipDecompress(std::span<const std::uint8_t> compressed,
                                                        std::size_t outputLimit, std::string* error) {
  std::vector<std::uint8_t> out;
  GZipDecompressor decompressor(appendTo(out), outputLimit);
  if (!decompressor.write(compressed, error) || !decompressor.finish(error)) return std::nullopt;
  return out;
}

}  // namespace morvane
