/*
 * Saves two preferences, restarts the engine to read them back, then damages the file.
 */
#include "engine/core/preferences.h"

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, PersistAndRecoverFromDamage) {
    engine->GetPreferences().SetInt("count", -3);
    engine->GetPreferences().SetFloat("volume", 0.1f);
    RestartEngine();
    EXPECT_EQ(engine->GetPreferences().GetInt("count"), -3);
    EXPECT_EQ(engine->GetPreferences().GetFloat("volume"), 0.1f);

    // Valid JSON cut short. The fallback of 9, rather than the saved -3, shows that the whole file
    // was dropped.
    WriteFileSafely(platform.dataFolder / "preferences.json", "{\"count\":");
    RestartEngine();
    EXPECT_EQ(engine->GetPreferences().GetInt("count", 9), 9);
    EXPECT_TRUE(log.Saw("Ignoring the preferences"));
}

}  // namespace
}  // namespace hx
