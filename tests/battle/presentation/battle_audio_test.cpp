/*
 * Counts the sounds that reach a listening platform to show that BattleAudio is silent until it
 * has its player manager, and then starts each clip at most once a frame.
 */
#include "battle/presentation/effects/battle_audio.h"

#include "app/audio/audio_player_manager.h"
#include "app/base/assets/asset_loader.h"
#include "engine/assets/package.h"
#include "support/engine_test.h"
#include "support/listening_platform.h"

namespace hx {
namespace {

class BattleAudioTest : public EngineTest {
protected:
    BattleAudioTest() {
        // Replaces the fixture's engine with one that plays into speakers.
        engine.emplace(speakers);
        Package::SetDefault(package);
        package->Add("Hit", AudioClip::KIND, AudioClip::Encode(1, ""));
        package->Add("Shot", AudioClip::KIND, AudioClip::Encode(1, ""));
        AudioPlayerManager::Instance();
        RunFrames();
    }
    // The engine must go here: members are destroyed before the base class, so it would otherwise
    // outlive the speakers it uses.
    ~BattleAudioTest() override { engine.reset(); }

    ListeningPlatform speakers;
    std::shared_ptr<Package> package = std::make_shared<Package>();
    AssetLoader loader{package};
    BattleAudio audio;
};

TEST_F(BattleAudioTest, EachSoundPlaysOnceAFrameAndOnlyOnceTheServiceIsTaken) {
    audio.PlayAudio(loader, "Hit");
    EXPECT_EQ(speakers.starts, 0U);

    audio.audioPlayerManager = AudioPlayerManager::Instance();
    // Three requests for Hit make one start and Shot makes the second; after the next frame Hit
    // may sound again, which makes three.
    for (int count = 0; count < 3; ++count) audio.PlayAudio(loader, "Hit");
    audio.PlayAudio(loader, "Shot");
    audio.PlayAudio(loader, "");
    EXPECT_EQ(speakers.starts, 2U);

    RunFrames();
    audio.PlayAudio(loader, "Hit");
    EXPECT_EQ(speakers.starts, 3U);
}

}  // namespace
}  // namespace hx
