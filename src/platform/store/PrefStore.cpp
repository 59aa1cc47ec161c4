#include "platform/store/PrefStore.h"

#include "platform/store/AtomicFileWriter.h"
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
// Sorted objects: a store may hold thousands of keys.
using PrefJson = nlohmann::json;

constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

std::string floatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<float> parseFloat(std::string_view text) {
  float value = 0.0f;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> parseInt(const PrefJson& number) {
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
  }
  return std::nullopt;
}

struct EntryToJson {
  PrefJson operator()(int value) const { return {{kIntTag, value}}; }
  PrefJson operator()(float value) const { return {{kFloatTag, floatText(value)}}; }
  PrefJson operator()(const std::string& value) const { return {{kStringTag, value}}; }
};

}  // namespace

std::filesystem::path PrefStore::defaultFile() { return dataFolder() / "prefs.json"; }

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) {}

bool PrefStore::load(std::string* error) {
  values_.clear();
  if (!Files::exists(file_)) return true;
  std::string reason;
  const auto text = Files::readText(file_, &reason);
  if (!text) return setError(error, "cannot load preferences: " + reason);

  const auto corrupt = [&](const std::string& why) {
    values_.clear();
    return setError(error, "preferences file \"" + file_.string() + "\" is corrupt (" + why +
                               "); starting with empty preferences");
  };
  const auto json = parseJson<PrefJson>(*text, &reason);
  if (!json) return corrupt(reason);
  if (!json->is_object()) return corrupt("not a JSON object");
  for (const auto& [key, entry] : json->items()) {
    auto value = parseEntry(entry);
    if (!value) return corrupt("bad value for key \"" + key + "\"");
    values_.insert_or_assign(key, std::move(*value));
  }
  return true;
}

bool PrefStore::save(std::string* error) const {
  PrefJson json = PrefJson::object();
  for (const auto& [key, value] : values_) json[key] = std::visit(EntryToJson{}, value);
  const std::string text = toJsonText(json, 1);

  if (!Files::createFolder(file_.parent_path().empty() ? "." : file_.parent_path(), error)) return false;
  auto writer = AtomicFileWriter::open(file_, error);
  if (!writer || !writer->write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error)) {
    return false;
  }
  if (beforeReplace_) beforeReplace_();
  return writer->commit(error);
}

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
  return get(key, std::string(defaultValue));
}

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

bool PrefStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::deleteKey(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

void PrefStore::deleteAll() { values_.clear(); }

}  // namespace morvane
