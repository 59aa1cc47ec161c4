/*
 * Checks gzip packing and unpacking, both as calls on a whole buffer and as streams that pass
 * their output in chunks to a sink callback. Both streams take input through write and are closed
 * with finish. Besides round trips, the tests cover damaged data, the limit on unpacked size and a
 * sink that refuses its data.
 */
#include "platform/store/GZip.h"
#include "platform/store/GZipCompressor.h"
#include "platform/store/GZipDecompressor.h"

#include <gtest/gtest.h>

#include <random>

namespace morvane {
namespace {

std::vector<std::uint8_t> sampleData(std::size_t size) {
  // Half text-like and compressible, half noise.
  std::mt19937 random(42);
  std::vector<std::uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i) {
    // Even positions take noise and odd ones a character of the text, whose 19 characters are
    // indexed without the terminating null. The fixed seed gives the same data on each run.
    data[i] = i % 2 ? static_cast<std::uint8_t>("vertex 0.5 1.25 -3\n"[i % 19]) : static_cast<std::uint8_t>(random());
  }
  return data;
}

// One tebibyte, far above what these tests unpack, so the limit never takes effect where it is
// passed.
constexpr std::size_t kNoLimit = std::size_t(1) << 40;

TEST(GZip, WholeBufferRoundTripWritesAGzipHeader) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{100000}, std::size_t{3} << 20}) {
    SCOPED_TRACE(size);
    const auto data = sampleData(size);
    const auto compressed = gzipCompress(data);
    // A gzip stream has at least a 10-byte header and an 8-byte trailer, even for empty input.
    ASSERT_GE(compressed.size(), 18u);
    EXPECT_EQ(compressed[0], 0x1f);
    EXPECT_EQ(compressed[1], 0x8b);
    std::string error;
    const auto restored = gzipDecompress(compressed, kNoLimit, &error);
    ASSERT_TRUE(restored) << error;
    EXPECT_EQ(*restored, data);
  }
}

TEST(GZip, StreamsInSmallPiecesMatchTheWholeBuffer) {
  const auto data = sampleData(200000);
  std::vector<std::uint8_t> compressed;
  GZipCompressor compressor([&](std::span<const std::uint8_t> chunk) {
    compressed.insert(compressed.end(), chunk.begin(), chunk.end());
    return true;
  });
  for (std::size_t at = 0; at < data.size(); at += 777) {
    // 200000 is 257 pieces of 777 bytes and a rest of 311, so the last piece has to be cut to stay
    // inside the buffer.
    ASSERT_TRUE(compressor.write(std::span(data).subspan(at, std::min<std::size_t>(777, data.size() - at))));
  }
  ASSERT_TRUE(compressor.finish());
  EXPECT_FALSE(compressor.write(data)) << "a finished stream takes no more input";

  std::vector<std::uint8_t> restored;
  // The limit passed below is exactly the size of the data, so output that just fits must go
  // through.
  GZipDecompressor decompressor(
      [&](std::span<const std::uint8_t> chunk) {
        restored.insert(restored.end(), chunk.begin(), chunk.end());
        return true;
      },
      data.size());
  for (std::size_t at = 0; at < compressed.size(); at += 13) {
    ASSERT_TRUE(decompressor.write(std::span(compressed).subspan(at, std::min<std::size_t>(13, compressed.size() - at))));
  }
  std::string error;
  ASSERT_TRUE(decompressor.finish(&error)) << error;
  EXPECT_EQ(restored, data);
  EXPECT_EQ(decompressor.outputSize(), data.size());
}

TEST(GZip, CorruptStreamsAreReported) {
  const auto data = sampleData(50000);
  const auto good = gzipCompress(data);

  auto flipped = good;
  flipped[flipped.size() / 2] ^= 0x55;
  auto badCrc = good;
  // The trailer holds four bytes of CRC and then four of length. Counted from the end, 8 to 5 are
  // the CRC and 4 to 1 the length.
  badCrc[badCrc.size() - 6] ^= 0x01;  // inside the CRC-32 of the trailer
  auto badLength = good;
  badLength[badLength.size() - 1] ^= 0x01;  // inside the length of the trailer
  auto trailing = good;
  trailing.push_back(0);
  // Only three of the eight trailer bytes remain: the packed data is whole, but it can no longer
  // be verified.
  const std::vector<std::uint8_t> truncated(good.begin(), good.end() - 5);
  const std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 10);
  const std::vector<std::uint8_t> notGzip = {'{', '"', 'a', '"', ':', '1', '}'};
  // Only the gzip wrapper is accepted, so data that does not begin with 1f 8b is refused.
  const std::vector<std::uint8_t> zlibNotGzip = {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};

  const std::pair<const char*, const std::vector<std::uint8_t>*> cases[] = {
      {"flipped", &flipped},       {"bad crc", &badCrc},         {"bad length", &badLength},
      {"trailing", &trailing},     {"truncated", &truncated},    {"header only", &headerOnly},
      {"not gzip", &notGzip},      {"zlib not gzip", &zlibNotGzip},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(gzipDecompress(*bytes, kNoLimit, &error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(gzipDecompress({}, kNoLimit, &error)) << "empty input is no stream";
}

TEST(GZip, OutputLimitStopsADecompressionBomb) {
  const std::vector<std::uint8_t> zeros(16 << 20, 0);  // 16 MiB of zeros packs into about 16 KiB
  const auto bomb = gzipCompress(zeros, 9);
  ASSERT_LT(bomb.size(), 100000u);

  std::size_t delivered = 0;
  GZipDecompressor decompressor(
      [&](std::span<const std::uint8_t> chunk) {
        delivered += chunk.size();
        return true;
      },
      1 << 20);
  std::string error;
  EXPECT_FALSE(decompressor.write(bomb, &error));
  EXPECT_NE(error.find("limit"), std::string::npos) << error;
  // The limit applies to what reaches the sink, so even the failing write hands over no more than
  // 1 MiB.
  EXPECT_LE(delivered, std::size_t{1} << 20);
  // A stream that has failed stays failed; finish cannot turn it into a success.
  EXPECT_FALSE(decompressor.finish());

  EXPECT_TRUE(gzipDecompress(bomb, zeros.size())) << "exactly at the limit is allowed";
  EXPECT_FALSE(gzipDecompress(bomb, zeros.size() - 1));
}

TEST(GZip, RefusingSinkStopsTheStream) {
  GZipDecompressor decompressor([](std::span<const std::uint8_t>) { return false; }, kNoLimit);
  std::string error;
  // The sink's false has to come back as a failed write with a reason, or the caller would take
  // lost output for success.
  EXPECT_FALSE(decompressor.write(gzipCompress(sampleData(1000)), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace morvane
