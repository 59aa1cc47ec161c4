/*
 * Creates a uniquely named directory with mkdtemp, which fills in the X characters of the pattern
 * in place; path_ stays empty if that fails, and the destructor then removes nothing.
 */
#pragma once

#include <filesystem>
#include <string>

#include <stdlib.h>

namespace morvane {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
  explicit TempFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
    std::string pattern = (parent / "morvane-store-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code code;
    // The error_code overload reports a failed removal through code rather than by an exception.
    if (!path_.empty()) std::filesystem::remove_all(path_, code);
  }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

private:
  std::filesystem::path path_;
};

}  // namespace morvane
