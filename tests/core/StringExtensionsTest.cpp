/*
 * Checks FirstCharToUpper against a table of UTF-8 strings: the first character is raised whatever
 * its length in bytes, and text that is empty, already upper case or without case comes back as it
 * was.
 */
#include "core/StringExtensions.h"

#include <gtest/gtest.h>

#include <utility>

namespace morvane {
namespace {

TEST(StringExtensions, FirstCharToUpper) {
    // The dotless i takes two bytes and its capital one, so a result can be shorter than its
    // input.
    const std::pair<const char*, const char*> cases[] = {
        {"brush", "Brush"}, {"", ""}, {"Brush", "Brush"}, {"1st", "1st"},
        {"\xC3\xA9tirer", "\xC3\x89tirer"},                                                   // é
        {"\xD0\xBA\xD0\xB8\xD1\x81\xD1\x82\xD1\x8C", "\xD0\x9A\xD0\xB8\xD1\x81\xD1\x82\xD1\x8C"},  // кисть
        {"\xC4\xB1", "I"},                                                                    // dotless i
        {"\xE7\xAD\x86", "\xE7\xAD\x86"},                                                    // no case
        {"ñandú", "Ñandú"}, {"çok", "Çok"}, {"ştefan", "Ştefan"}, {"ıx", "Ix"}, {"їжак", "Їжак"},
        {"保存", "保存"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(StringExtensions::FirstCharToUpper(in), out) << in;
}

}  // namespace
}  // namespace morvane
