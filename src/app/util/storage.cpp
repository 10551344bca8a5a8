/*
 * Forwards each call to the preferences of the current engine, looked up every time, so this class
 * caches nothing and holds no reference across calls.
 */
#include "app/util/storage.h"

#include "engine/core/preferences.h"
#include "engine/scene/engine.h"

namespace hx {

void PreferencesStorage::SaveString(const std::string& key, const std::string& value) {
    Engine::Current().GetPreferences().SetString(key, value);
}

std::string PreferencesStorage::LoadString(const std::string& key, const std::string& defaultValue) {
    return Engine::Current().GetPreferences().GetString(key, defaultValue);
}

void PreferencesStorage::DeleteAll() { Engine::Current().GetPreferences().DeleteAll(); }

}  // namespace hx
