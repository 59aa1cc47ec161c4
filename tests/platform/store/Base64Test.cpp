#include "platform/store/Base64.h"

#include <gtest/gtest.h>

#include <string_view>

namespace morvane {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, KnownVectorsEncodeAndDecode) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string_view("\xff\xfe\x00?", 4), "//4APw=="},
  };
  for (const auto& [plain, encoded] : cases) {
    SCOPED_TRACE(encoded);
    EXPECT_EQ(base64Encode(bytesOf(plain)), encoded);
    const auto decoded = base64Decode(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, bytesOf(plain));
  }
}

TEST(Base64, AllByteValuesRoundTrip) {
  std::vector<std::uint8_t> bytes;
  for (int length = 0; length < 300; ++length) {
    bytes.push_back(static_cast<std::uint8_t>(length * 37 + 11));
    const auto decoded = base64Decode(base64Encode(bytes));
    ASSERT_TRUE(decoded) << length;
    EXPECT_EQ(*decoded, bytes);
  }
}

TEST(Base64, LineBreaksAndSpacesAreSkipped) {
  const auto decoded = base64Decode(" Zm9v\r\nYmFy\n\tZg==\n");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, bytesOf("foobarf"));
}

TEST(Base64, BadInputIsReported) {
  const std::string_view cases[] = {
      "Zm9",       // length not a multiple of four
      "Z",         // one stray character
      "Zm9v!",     // outside the alphabet
      "Zm-v",      // URL-safe alphabet is not this one
      "Zg=",       // short padding
      "Zg===",     // too much padding
      "=Zg=",      // padding first
      "Z===",      // one character cannot carry a byte
      "Zg==Zg==",  // data after padding
      "Zm9v\xc3\xa9",
      std::string_view("Zm\0v", 4),
  };
  for (const std::string_view text : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(base64Decode(text, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace morvane
