#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace hx {

/// A few small values that persist between runs. Every change is written at once; a failure to do so is logged.
class Preferences {
public:
    /// A missing file gives no values; so does a damaged one, with a warning.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

private:
    void Save() const;

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
};

}  // namespace hx
