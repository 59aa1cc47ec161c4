#pragma once

// Typed key-value preferences (int, float, string) kept in one JSON file. Changes stay in memory
// until save(), which replaces the file atomically, so a crash mid-save keeps the previous file.
// Strings keep any bytes (a path with bytes that are not UTF-8 comes back as it was).
//
// A damaged entry is dropped alone, with a log line, and the rest is kept; a file that cannot
// be read as a whole gives an empty store. Either way the first save afterwards copies the
// previous file to backupFile() before it replaces it, so nothing dropped is lost for good.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace morvane {

class PrefStore {
public:
  using Value = std::variant<int, float, std::string>;

  // "prefs.json" in the data folder.
  static std::filesystem::path defaultFile();

  explicit PrefStore(std::filesystem::path file = defaultFile());

  // Replaces the content with the file's. A missing file gives an empty store and success;
  // entries that are damaged are dropped (each logged) and the load still succeeds; an
  // unreadable or corrupt file gives an empty store, false and the reason.
  bool load(std::string* error = nullptr);
  // Writes every value, creating the folder if needed. After a load that dropped anything the
  // previous file is first copied to backupFile(); when that copy fails nothing is written.
  bool save(std::string* error = nullptr);

  // The copy of a file that a load could not take whole: the file's name + ".bak".
  std::filesystem::path backupFile() const;

  // A key missing or stored under another type reads as the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  const std::filesystem::path& file() const { return file_; }

  // Runs during save() after the new content is flushed and before it replaces the old file;
  // lets tests stop a save at its most fragile point.
  void setBeforeReplaceHook(std::function<void()> hook) { beforeReplace_ = std::move(hook); }

private:
  template <typename T>
  T get(std::string_view key, T defaultValue) const;
  void set(std::string_view key, Value value);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  std::function<void()> beforeReplace_;
  // The last load dropped something that the file still holds.
  bool dropped_ = false;
};

}  // namespace morvane
