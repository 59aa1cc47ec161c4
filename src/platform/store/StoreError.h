#pragma once

// Error reporting shared by the store: fallible calls return an empty optional or false and,
// when the caller passes a string, put the reason there.

#include <filesystem>
#include <string>
#include <string_view>

namespace morvane {

// Stores `text` in `*error` when `error` is given; returns false so callers can `return setError(...)`.
bool setError(std::string* error, std::string text);

// "<action> "<path>": <strerror text>", e.g. `cannot write "/a/b": No space left on device`.
std::string systemErrorText(std::string_view action, const std::filesystem::path& path, int errnoCode);

}  // namespace morvane
