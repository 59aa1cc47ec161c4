/*
 * Holds preferences in a sorted map and moves them to and from a JSON file. load() turns file
 * entries into variants through parseEntry(), save() turns them back through EntryToJson, and the
 * getters and setters in between touch memory alone. dropped_ links the two: load() sets it when
 * the file holds something the map does not, and save() then makes a backup before replacing the
 * file. Call load() before the first save(), since the constructor reads nothing and save() writes
 * just what the map holds.
 */
#include "platform/store/PrefStore.h"

#include "platform/base/Log.h"
#include "platform/store/AtomicFileWriter.h"
#include "platform/store/Base64.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "platform/store/Json.h"
#include "platform/store/StoreError.h"

#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

namespace morvane {
namespace {

// On disk every value is an object naming its type: {"renderId": {"int": 3}, "volume": {"float": "0.5"}}.
// Floats are text written by to_chars, so they read back exactly, whatever the locale, NaN included.
// A string that is not UTF-8 (JSON text must be) is kept as Base64 under its own tag.
// Sorted objects: a store may hold thousands of keys.
using PrefJson = nlohmann::json;

constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";
constexpr const char* kBytesTag = "bytes";

// Lets the JSON library judge the text: a strict dump throws type_error on a string that is not
// valid UTF-8.
bool isUtf8(const std::string& text) {
  try {
    (void)PrefJson(text).dump(-1, ' ', false, PrefJson::error_handler_t::strict);
    return true;
  } catch (const PrefJson::type_error&) {
    return false;
  }
}

std::string floatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<float> parseFloat(std::string_view text) {
  float value = 0.0f;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "0.5x" stops at the x and is refused, as are an empty
  // text and a value out of range.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> parseInt(const PrefJson& number) {
  // The unsigned case goes first because is_number_integer() is true for unsigned numbers too.
  // Read as a signed 64-bit value, 18446744073709551615 would turn into -1 and pass the range
  // check below.
  if (number.is_number_unsigned()) {
    const auto value = number.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(value);
  }
  if (number.is_number_integer()) {
    const auto value = number.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
  }
  return std::nullopt;
}

std::optional<PrefStore::Value> parseEntry(const PrefJson& entry) {
  using Value = PrefStore::Value;
  // Exactly one member, so the type is never ambiguous: {"int": 1, "string": "a"} counts as
  // damaged.
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const std::string& tag = entry.begin().key();
  const PrefJson& value = entry.begin().value();
  if (tag == kIntTag) {
    if (auto number = parseInt(value)) return Value(*number);
  } else if (tag == kFloatTag) {
    if (!value.is_string()) return std::nullopt;
    if (auto number = parseFloat(value.get_ref<const std::string&>())) return Value(*number);
  } else if (tag == kStringTag) {
    if (value.is_string()) return Value(value.get<std::string>());
  } else if (tag == kBytesTag) {
    if (!value.is_string()) return std::nullopt;
    if (auto bytes = base64Decode(value.get_ref<const std::string&>()))
      return Value(std::string(bytes->begin(), bytes->end()));
  }
  // Reached by an unknown tag and by a value that does not fit its tag; load() treats both as a
  // damaged entry.
  return std::nullopt;
}

// Visitor for std::visit with one overload per type in PrefStore::Value. The tags written here
// must be ones that parseEntry() reads, or saved values would be dropped at the next load.
struct EntryToJson {
  PrefJson operator()(int value) const { return {{kIntTag, value}}; }
  PrefJson operator()(float value) const { return {{kFloatTag, floatText(value)}}; }
  PrefJson operator()(const std::string& value) const {
    if (isUtf8(value)) return {{kStringTag, value}};
    return {{kBytesTag, base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()))}};
  }
};

}  // namespace

std::filesystem::path PrefStore::defaultFile() { return dataFolder() / "prefs.json"; }

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path PrefStore::backupFile() const {
  std::filesystem::path backup = file_;
  // Appends to the whole name, giving "prefs.json.bak"; replacing the extension would lose the
  // ".json".
  backup += ".bak";
  return backup;
}

bool PrefStore::load(std::string* error) {
  // The old content goes first, so even a failed load leaves nothing of it behind.
  values_.clear();
  dropped_ = false;
  if (!Files::exists(file_)) return true;
  std::string reason;
  const auto text = Files::readText(file_, &reason);
  if (!text) {
    // The file may still hold good data that could not be read this time, so the next save must
    // back it up.
    dropped_ = true;
    return setError(error, "cannot load preferences: " + reason);
  }

  const auto corrupt = [&](const std::string& why) {
    values_.clear();
    dropped_ = true;
    return setError(error, "preferences file \"" + file_.string() + "\" is corrupt (" + why +
                               "); starting with empty preferences");
  };
  const auto json = parseJson<PrefJson>(*text, &reason);
  if (!json) return corrupt(reason);
  if (!json->is_object()) return corrupt("not a JSON object");
  for (const auto& [key, entry] : json->items()) {
    if (auto value = parseEntry(entry)) {
      values_.insert_or_assign(key, std::move(*value));
      continue;
    }
    dropped_ = true;
    // Caps the log text at 120 bytes of the entry, as a damaged entry can be of any length.
    constexpr std::size_t kShown = 120;
    std::string shown = toJsonText(entry);
    if (shown.size() > kShown) shown = shown.substr(0, kShown) + "...";
    Log::warning("preferences: the entry \"" + key + "\" in \"" + file_.string() + "\" is damaged (" + shown +
                 ") and is left out");
  }
  return true;
}

bool PrefStore::save(std::string* error) {
  PrefJson json = PrefJson::object();
  for (const auto& [key, value] : values_) json[key] = std::visit(EntryToJson{}, value);
  const std::string text = toJsonText(json, 1);

  // A bare file name such as "prefs.json" has an empty parent path, which stands for the current
  // folder.
  if (!Files::createFolder(file_.parent_path().empty() ? "." : file_.parent_path(), error)) return false;
  // The backup has to come before the commit below, which puts the new content in the file's
  // place. A file deleted since the load leaves nothing to copy.
  if (dropped_ && Files::exists(file_)) {
    std::string reason;
    // On failure dropped_ stays set, so the next save tries the backup again.
    if (!Files::copy(file_, backupFile(), &reason))
      return setError(error, "the damaged preferences file is kept as it is, since no backup could be made: " + reason);
    Log::warning("preferences: the previous file is kept as \"" + backupFile().string() + "\"");
  }
  auto writer = AtomicFileWriter::open(file_, error);
  if (!writer || !writer->write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error)) {
    return false;
  }
  if (beforeReplace_) beforeReplace_();
  if (!writer->commit(error)) return false;
  // Cleared after the commit and not before: if writing fails, the damaged file is still in place
  // and still needs its backup. From here on the file matches the map.
  dropped_ = false;
  return true;
}

// The type must match exactly, with no conversion: after setInt("a", 3), getFloat("a", 1.0f)
// returns 1.0f. The map's std::less<> lets find() take the string_view without building a
// std::string.
template <typename T>
T PrefStore::get(std::string_view key, T defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

int PrefStore::getInt(std::string_view key, int defaultValue) const { return get(key, defaultValue); }

float PrefStore::getFloat(std::string_view key, float defaultValue) const { return get(key, defaultValue); }

std::string PrefStore::getString(std::string_view key, std::string_view defaultValue) const {
  // get() must be given a std::string, since string_view is not one of the variant's types.
  return get(key, std::string(defaultValue));
}

// Setting an existing key replaces its type along with its value. A std::string key is built just
// for a new entry.
void PrefStore::set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void PrefStore::setInt(std::string_view key, int value) { set(key, value); }

void PrefStore::setFloat(std::string_view key, float value) { set(key, value); }

void PrefStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

// True whatever the type, so a getter of another type can still return its default for this key.
bool PrefStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::deleteKey(std::string_view key) {
  // Erases through the iterator, because before C++23 std::map cannot erase by string_view.
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

// Leaves dropped_ alone, so a damaged file is still backed up when the emptied store is saved.
void PrefStore::deleteAll() { values_.clear(); }

}  // namespace morvane
