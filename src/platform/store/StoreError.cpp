/*
 * Gives failing calls one way to report: the text goes to the caller's string, or is discarded
 * when that pointer is null.
 */
#include "platform/store/StoreError.h"

#include <system_error>

namespace morvane {

bool setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string systemErrorText(std::string_view action, const std::filesystem::path& path, int errnoCode) {
  return std::string(action) + " \"" + path.string() + "\": " + std::generic_category().message(errnoCode);
}

}  // namespace morvane
