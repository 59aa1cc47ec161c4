#pragma once

// JSON whose objects keep their members in insertion (declaration) order, with entry points
// that report bad input as an error text instead of throwing. The helpers also take
// nlohmann::json, whose objects are sorted and stay fast with many thousands of members
// (ordered objects look members up linearly).

#include "platform/store/StoreError.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

using Json = nlohmann::ordered_json;

template <typename JsonType = Json>
std::optional<JsonType> parseJson(std::string_view text, std::string* error = nullptr) {
  try {
    return JsonType::parse(text);
  } catch (const typename JsonType::exception& failure) {
    setError(error, failure.what());
    return std::nullopt;
  }
}

// Compact text, or indented by `indent` spaces per level when it is 0 or more. Strings that are
// not valid UTF-8 have their bad bytes replaced by U+FFFD rather than failing.
template <typename JsonType>
std::string toJsonText(const JsonType& json, int indent = -1) {
  return json.dump(indent, ' ', false, JsonType::error_handler_t::replace);
}

// Converts through the type's from_json; a value of the wrong shape gives std::nullopt.
template <typename T, typename JsonType>
std::optional<T> jsonTo(const JsonType& json, std::string* error = nullptr) {
  try {
    return json.template get<T>();
  } catch (const typename JsonType::exception& failure) {
    setError(error, failure.what());
    return std::nullopt;
  }
}

}  // namespace morvane
