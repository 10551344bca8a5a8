#pragma once

#include <string>

#include "app/base/singleton.h"

namespace hx {

/// A key-value store of texts.
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual void SaveString(const std::string& key, const std::string& value) = 0;
    virtual std::string LoadString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void DeleteAll() = 0;
};

/// The application's preferences, which last across runs. `DeleteAll` removes everybody's keys.
class PreferencesStorage final : public Singleton<PreferencesStorage>, public IStorage {
public:
    void SaveString(const std::string& key, const std::string& value) override;
    std::string LoadString(const std::string& key, const std::string& defaultValue) override;
    void DeleteAll() override;
};

/// The preferences of an editor. A built game has none, so it keeps nothing and always answers "".
class EditorPreferencesStorage final : public Singleton<EditorPreferencesStorage>, public IStorage {
public:
    void SaveString(const std::string& /*key*/, const std::string& /*value*/) override {}
    std::string LoadString(const std::string& /*key*/, const std::string& /*defaultValue*/) override { return ""; }
    void DeleteAll() override {}
};

}  // namespace hx
