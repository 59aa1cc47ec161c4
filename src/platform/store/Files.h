#pragma once

// Files and folders. Nothing here throws: a failed call returns false or an empty optional and,
// when `error` is given, says why. Whole-file writes go through AtomicFileWriter, so a target
// is either fully replaced or left as it was.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

struct FileEntry {
  std::string name;
  std::filesystem::path path;
  bool isFolder = false;
  std::uint64_t size = 0;  // bytes; 0 for folders
  // The birth time where the file system records it, otherwise the last-write time.
  std::chrono::system_clock::time_point creationTime;
  bool hasBirthTime = false;
  std::chrono::system_clock::time_point lastWriteTime;
};

class Files {
public:
  Files() = delete;

  static bool exists(const std::filesystem::path& path);
  static bool isFolder(const std::filesystem::path& path);
  static bool isFile(const std::filesystem::path& path);

  // Creates the folder and any missing parents; an existing folder is success.
  static bool createFolder(const std::filesystem::path& path, std::string* error = nullptr);
  // Deletes a file, or a folder with all it holds (links are removed, not followed).
  // A path that does not exist is success.
  static bool remove(const std::filesystem::path& path, std::string* error = nullptr);
  // Renames, replacing an existing target file; across file systems it copies, then deletes the source.
  static bool move(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);
  // Copies a file over `to`, or a folder with all it holds into `to`.
  static bool copy(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);

  static std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path, std::string* error = nullptr);
  // The file's UTF-8 text, without a leading byte-order mark.
  static std::optional<std::string> readText(const std::filesystem::path& path, std::string* error = nullptr);
  static bool writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  static bool writeText(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

  // The folder's entries sorted by name.
  static std::optional<std::vector<FileEntry>> list(const std::filesystem::path& folder, std::string* error = nullptr);
  // One entry's details, following links.
  static std::optional<FileEntry> entry(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace morvane
