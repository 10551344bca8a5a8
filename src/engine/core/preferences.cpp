/*
 * Keeps every preference as text in one map, read from a JSON file at construction and written
 * back whole by Save after each change, with numbers converted on the way in and out.
 */
#include "engine/core/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text_utils.h"

namespace hx {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    try {
        // A single value that is not a JSON string makes the conversion throw, which drops the
        // whole file.
        if (std::filesystem::exists(_file)) nlohmann::json::parse(ReadFile(_file)).get_to(_values);
    } catch (const std::exception& error) {
        Log::Warning("Ignoring the preferences in {0}: {1}", _file.string(), error.what());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    // Stored text that does not parse as a number also gives the fallback.
    return ParseInt(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return ParseFloat(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

void Preferences::SetInt(const std::string& key, int value) { SetString(key, ToText(value)); }

void Preferences::SetFloat(const std::string& key, float value) { SetString(key, ToText(value)); }

void Preferences::SetString(const std::string& key, const std::string& value) {
    // HasKey goes first because operator[] would insert a missing key, and a new empty value would
    // then never be saved.
    if (HasKey(key) && _values[key] == value) return;
    _values[key] = value;
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) Save();
}

void Preferences::DeleteAll() {
    _values.clear();
    Save();
}

void Preferences::Save() const {
    // After a failed write the map keeps the change, so the next Save tries it again.
    Guarded("saving the preferences", [this] { WriteFileSafely(_file, nlohmann::json(_values).dump(2)); });
}

}  // namespace hx
