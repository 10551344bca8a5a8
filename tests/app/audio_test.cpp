/*
 * Checks how AudioPlayerManager uses its sources and when it starts music, by counting the starts
 * and the current voices on a listening platform. The fixture builds the engine on that platform
 * and loads one clip from a package made in memory.
 */
#include "app/audio/audio_player_manager.h"
#include "engine/assets/package.h"
#include "support/engine_test.h"
#include "support/listening_platform.h"

namespace hx {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        engine.emplace(speakers);
        Package::SetDefault(std::make_shared<Package>());
        Package::Default().Add("Clip", AudioClip::KIND, AudioClip::Encode(1, ""));
        clip = Package::Default().Load<AudioClip>("Clip");
        audio();
        RunFrames();
    }
    // The engine lives in the base class and would outlast `speakers`, which it uses, so it is
    // taken down first.
    ~AudioTest() override { engine.reset(); }

    static AudioPlayerManager& audio() { return AudioPlayerManager::Instance(); }
    static size_t SourceCount() { return audio().GetObject().GetComponents<AudioSource>().size(); }

    ListeningPlatform speakers;
    AssetPtr<AudioClip> clip;
};

TEST_F(AudioTest, ThePoolGrowsOnlyWhileAllItsSourcesAreBusy) {
    for (int count = 0; count < 11; ++count) audio().PlayAudio(clip);
    EXPECT_EQ(speakers.voices.size(), 11U);
    // By now the first 11 plays have ended, so the next 11 find free sources.
    RunSeconds(1.1f);
    for (int count = 0; count < 11; ++count) audio().PlayAudio(clip);
    audio().SetAudioOn(false);
    // Refused while audio is off, which leaves the starts at 11 + 11 = 22.
    audio().PlayAudio(clip);
    EXPECT_EQ(SourceCount(), 11U);
    EXPECT_EQ(speakers.starts, 22U);
}

TEST_F(AudioTest, MusicRestartsOnlyAfterItWasStopped) {
    audio().SetMusicOn(false);
    audio().PlayBackGroundMusic(clip);
    EXPECT_EQ(speakers.starts, 0U);

    audio().SetMusicOn(true);
    RunSeconds(3);
    audio().PlayBackGroundMusic(clip);
    // Switching the music on and asking again for the same clip make one start between them, not
    // two.
    EXPECT_EQ(speakers.starts, 1U);

    audio().StopBackGroundMusic();
    EXPECT_TRUE(speakers.voices.empty());
    audio().PlayBackGroundMusic(clip);
    EXPECT_EQ(speakers.voices.size(), 1U);
}

}  // namespace
}  // namespace hx
