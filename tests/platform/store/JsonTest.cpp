/*
 * Checks the JSON helpers: key order survives writing and parsing, and bad text or a wrong
 * conversion gives an empty result with an error text instead of an exception.
 */
#include "platform/store/Json.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

TEST(Json, ObjectsKeepDeclarationOrderThroughTextAndBack) {
  Json record;
  record["version"] = 3;
  record["name"] = "Untitled";
  // The keys are out of alphabetical order, so a container that sorts them would fail the
  // comparison.
  record["app"] = {{"zeta", 1}, {"alpha", 2}};
  const std::string text = toJsonText(record);
  EXPECT_EQ(text, R"({"version":3,"name":"Untitled","app":{"zeta":1,"alpha":2}})");
  const auto parsed = parseJson(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(toJsonText(*parsed), text);
  EXPECT_EQ(parsed->begin().key(), "version");
}

TEST(Json, BadTextGivesAnErrorInsteadOfThrowing) {
  const char* const cases[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing", "\"\xff\""};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(parseJson(text, &error));
    EXPECT_FALSE(error.empty());
  }
  // Nesting this deep has to end in an ordinary failure and not exhaust the stack.
  std::string deep(100000, '[');
  EXPECT_FALSE(parseJson(deep));
}

TEST(Json, InvalidUtf8IsReplacedWhenWriting) {
  const Json value = {{"name", std::string("bad \xff byte")}};
  // The byte ff never occurs in UTF-8; U+FFFD takes its place, which is ef bf bd.
  EXPECT_EQ(toJsonText(value), "{\"name\":\"bad \xEF\xBF\xBD byte\"}");
}

TEST(Json, ConversionOfTheWrongShapeGivesNothing) {
  const auto parsed = parseJson(R"({"list": [1, 2, 3], "text": "x"})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(jsonTo<std::vector<int>>((*parsed)["list"]), (std::vector<int>{1, 2, 3}));
  std::string error;
  EXPECT_FALSE(jsonTo<std::vector<int>>((*parsed)["text"], &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace morvane
