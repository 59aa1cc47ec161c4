/*
 * Converts between bytes and Base64 text by packing three bytes, or four 6-bit digits, into one
 * 24-bit group. The decoder looks up each character in a table built at compile time, carries a
 * partly filled group across skipped characters, and settles a padded last group after its loop.
 */
#include "platform/store/Base64.h"

#include "platform/store/StoreError.h"

#include <array>

namespace morvane {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The markers are negative so that they cannot collide with digit values 0 to 63.
constexpr std::int8_t kInvalid = -1;
constexpr std::int8_t kSkipped = -2;
constexpr std::int8_t kPadding = -3;

constexpr std::array<std::int8_t, 256> makeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  table.fill(kInvalid);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  for (const char c : {' ', '\t', '\r', '\n'}) table[static_cast<unsigned char>(c)] = kSkipped;
  table['='] = kPadding;
  return table;
}

constexpr auto kDecodeTable = makeDecodeTable();

}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // "Man" is 4D 61 6E in hex; the group 4D616E splits into 19, 22, 5 and 46, giving "TWFu".
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text += kAlphabet[group >> 18];
    text += kAlphabet[(group >> 12) & 63];
    text += kAlphabet[(group >> 6) & 63];
    text += kAlphabet[group & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Absent bytes count as zero: a lone "M" (hex 4D) gives the digits 19 and 16, so "TQ==".
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (rest == 2 ? std::uint32_t{bytes[i + 1]} << 8 : 0);
    text += kAlphabet[group >> 18];
    text += kAlphabet[(group >> 12) & 63];
    text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text, std::string* error) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int digits = 0;   // alphabet characters in the current group of four
  int padding = 0;  // '=' seen; only more '=' and skipped characters may follow
  for (std::size_t position = 0; position < text.size(); ++position) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    const std::int8_t code = kDecodeTable[static_cast<unsigned char>(text[position])];
    if (code == kSkipped) continue;
    if (code == kInvalid) {
      setError(error, "invalid Base64 character at position " + std::to_string(position));
      return std::nullopt;
    }
    if (code == kPadding) {
      // Padding needs two or three digits before it and may only fill the group up to four, so
      // "TQ===" fails at position 4.
      if (digits < 2 || digits + padding >= 4) {
        setError(error, "misplaced Base64 padding at position " + std::to_string(position));
        return std::nullopt;
      }
      ++padding;
      continue;
    }
    if (padding > 0) {
      setError(error, "Base64 data after padding at position " + std::to_string(position));
      return std::nullopt;
    }
    group = (group << 6) | static_cast<std::uint32_t>(code);
    if (++digits == 4) {
      bytes.push_back(static_cast<std::uint8_t>(group >> 16));
      bytes.push_back(static_cast<std::uint8_t>(group >> 8));
      bytes.push_back(static_cast<std::uint8_t>(group));
      group = 0;
      digits = 0;
    }
  }
  // Full groups reset the count, so this also covers text that is empty or holds only skipped
  // characters.
  if (digits == 0 && padding == 0) return bytes;
  // Catches a group cut short, such as "TQ" or "TQ=".
  if (digits + padding != 4) {
    setError(error, "Base64 text length is not a multiple of four");
    return std::nullopt;
  }
  // Two digits carry one byte, three carry two.
  group <<= 6 * padding;
  // For "TQ==" the 12 collected bits, hex 4D0, were shifted to 4D0000, whose top byte is 4D.
  bytes.push_back(static_cast<std::uint8_t>(group >> 16));
  if (digits == 3) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
  return bytes;
}

}  // namespace morvane
