/*
 * Runs the packer's sound step on small sources, loads the resulting clips from the default
 * package and measures what is heard. Import has to come before Clip or Loudness, because it puts
 * the clips into the package. Loudness measures a clip's own Ogg file, whereas Record measures the
 * mix that an SdlAudioDevice puts out. Both leave the decoding to the sox program, which therefore
 * has to be installed.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>

#include "engine/assets/package.h"
#include "engine/core/files.h"
#include "engine/platform/desktop/sdl_audio_device.h"
#include "engine/platform/process.h"
#include "packer/importers/sound/samples.h"
#include "packer/pipeline/pack_step.h"
#include "support/engine_test.h"
#include "support/source_folder.h"

namespace hx {
namespace {

using testing::HasSubstr;

// Four quarter notes at 120 a minute last 4 * 0.5 = 2 seconds.
constexpr const char* SCORE = "X:1\nL:1/4\nQ:1/4=120\nK:C\nCEGc|\n";

class SoundImporterTest : public EngineTest {
protected:
    /// Returns the mistakes.
    std::vector<std::string> Import(const std::map<std::string, std::string>& sources) {
        for (const auto& [name, text] : sources) WriteFileSafely(platform.dataFolder / "audio" / name, text);
        PackContext context(platform.dataFolder, platform.dataFolder / "cache");
        for (const PackStep& step : PackStep::OfStage(PackStage::Import)) {
            if (step.name == "sounds") step.run(context);
        }
        for (const auto& [location, added] : context.Assets()) {
            Package::Default().Add(location, added.asset.kind, added.asset.bytes);
        }
        return context.Mistakes();
    }

    // A clip is named after its source without the last extension: loud.wav.sox is loaded as
    // loud.wav.
    static AssetPtr<AudioClip> Clip(const std::string& name) {
        return Package::Default().Load<AudioClip>("Assets/Package/Audio/" + name);
    }

    float Loudness(const std::string& name) {
        const std::string file = platform.dataFolder / "clip.ogg";
        WriteFileSafely(file, Clip(name)->OggFile());
        return Samples(RunProcess({"sox", file, "-t", "f32", "-"}).output).Loudness(0.1f);
    }

    /// What the machine's sound output gives while `play` starts its voices, for a little over half a second.
    Samples Record(const std::function<void(SdlAudioDevice&)>& play) {
        const std::string recording = platform.dataFolder / "recording";
        // SDL reads these variables when the device opens its audio, so they are set before it is
        // constructed; the disk driver then writes the mixed samples to a file.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        {
            SdlAudioDevice device;
            play(device);
            // Counted from the moment after the voices start: 44100 * 2 bytes are 22050 stereo
            // frames of 16 bits, half a second.
            const uintmax_t enough = std::filesystem::file_size(recording) + Samples::RATE * sizeof(int16_t);
            while (std::filesystem::file_size(recording) < enough) std::this_thread::yield();
        }
        // The device is gone by now, so the file is no longer being written. Sox is given no
        // channel count and converts the samples one by one, which keeps the channels interleaved.
        return Samples(RunProcess({"sox", "-t", "s16", "-r", "44100", recording, "-t", "f32", "-"}).output);
    }
};

TEST_F(SoundImporterTest, SoundsComeOutEquallyLoudUnlessTheyAskOtherwise) {
    ASSERT_THAT(Import({{"loud.wav.sox", "synth 0.5 square 300"},
                        {"faint.wav.sox", "synth 0.5 sine 300 gain -30\nsynth 0.2 sine 450 gain -30 pad 0.5"},
                        {"soft.wav.sox", "# level: -6\nsynth 0.5 sine 300\nmix pad 0 1"},
                        {"tune.mp3.abc", SCORE},
                        {"bgm/loop.mp3.abc", std::string("% loop: 2\n") + SCORE}}),
                testing::IsEmpty());

    for (const char* name : {"loud.wav", "faint.wav", "tune.mp3"}) EXPECT_NEAR(Loudness(name), 0.1, 0.01) << name;
    // A level of -6 decibels is a factor of about 0.5, so 0.1 becomes 0.05.
    EXPECT_NEAR(Loudness("soft.wav"), 0.05, 0.005);
    // The two lines are mixed, not joined: the second waits 0.5 seconds and sounds for 0.2, which
    // makes 0.7.
    EXPECT_NEAR(Clip("faint.wav")->Seconds(), 0.7, 0.01);
    // The second of silence padded onto the end is cut off again.
    EXPECT_NEAR(Clip("soft.wav")->Seconds(), 0.5, 0.01);
    // A loop must have exactly the length of its music, since a tail would be heard as a gap at
    // each return.
    EXPECT_FLOAT_EQ(Clip("bgm/loop.mp3")->Seconds(), 2);
}

TEST_F(SoundImporterTest, MistakesNameTheirPlace) {
    // One mistake comes from each file, in the order of their names, so a bad source does not keep
    // the others from being read.
    EXPECT_THAT(Import({{"a.wav.sox", "synth 1 sine 300\nsynth sine 300"},
                        {"b.wav.sox", "synth 1 sine 300 wobble 3"},
                        {"c.wav.sox", "# nothing"},
                        {"d.mp3.abc", "X:1\nK:C\nC[EG|?\n"}}),
                testing::ElementsAre(HasSubstr("a.wav.sox:2"), HasSubstr("b.wav.sox:1"), HasSubstr("makes no sound"),
                                     HasSubstr("d.mp3.abc")));
}

TEST_F(SoundImporterTest, TheDeviceMixesElevenSoundsOverStreamedMusic) {
    ASSERT_THAT(Import({{"beep.wav.sox", "# level: -20\nsynth 2 square 100"}, {"bgm/hum.mp3.sox", "synth 11 sine 70"}}),
                testing::IsEmpty());
    const auto loudnessOf = [&](int beeps, bool withMusic) {
        return Record([&](SdlAudioDevice& device) {
                   if (withMusic) device.Play(Clip("bgm/hum.mp3"), true, 1);
                   for (int count = 0; count < beeps; ++count) device.Play(Clip("beep.wav"), true, 1);
               })
            .Loudness(0.1f);
    };
    EXPECT_NEAR(loudnessOf(0, true), 0.063, 0.01);
    // Copies that run in step add up by amplitude, so eleven give 11 times the loudness; unrelated
    // sounds would give only about 3.3, the root of 11. The level of -20 keeps the sum near 0.11,
    // far from clipping.
    EXPECT_NEAR(loudnessOf(11, false) / loudnessOf(1, false), 11, 0.5);
}

TEST_F(SoundImporterTest, TheFightsScoreAndAHitAreBothHeardAndNeitherClips) {
    const std::filesystem::path sounds = SourceFolder() / "content/audio";
    ASSERT_THAT(Import({{"bgm/BGM_Battle.mp3.abc", ReadFile(sounds / "bgm/BGM_Battle.mp3.abc")},
                        {"hit_blunt.ogg.sox", ReadFile(sounds / "sound/battle/hit_blunt.ogg.sox")}}),
                testing::IsEmpty());
    const Samples score = Record([&](SdlAudioDevice& device) { device.Play(Clip("bgm/BGM_Battle.mp3"), true, 1); });
    const Samples both = Record([&](SdlAudioDevice& device) {
        device.Play(Clip("bgm/BGM_Battle.mp3"), true, 1);
        device.Play(Clip("hit_blunt.ogg"), false, 1);
    });
    const Samples hit = Record([&](SdlAudioDevice& device) { device.Play(Clip("hit_blunt.ogg"), false, 1); });

    // The hit and the music start in the same moment, so the hit shows in the energy of the opening. How long the
    // device stays silent before that moment varies, so the opening is taken from the first sound.
    const auto opening = [](const Samples& samples) {
        constexpr float SECONDS = 0.3f;
        constexpr float SILENT = 1e-3f;
        const std::string_view bytes = samples.RawBytes();
        std::vector<float> values(bytes.size() / sizeof(float));
        std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
        const size_t first =
            std::ranges::find_if(values, [&](float value) { return std::abs(value) > SILENT; }) - values.begin();
        const size_t length = static_cast<size_t>(SECONDS * Samples::RATE) * Samples::CHANNELS * sizeof(float);
        // Dividing and multiplying by CHANNELS rounds down to a whole frame, so that the channels
        // do not swap: with 2, value 7 becomes 6. The loudness is squared because the energies of
        // unrelated sounds add up, not their loudnesses.
        return std::pow(Samples(bytes.substr(first / Samples::CHANNELS * Samples::CHANNELS * sizeof(float), length))
                            .Loudness(SECONDS),
                        2.f);
    };
    EXPECT_GT(score.Loudness(0.1f), 0.03f);
    EXPECT_GT(hit.Loudness(0.1f), 0.03f);
    EXPECT_GT(opening(both), opening(score) + 0.5f * opening(hit)) << "the hit is heard over the music";
    for (const Samples* recording : {&score, &hit, &both}) EXPECT_LT(recording->Peak(), 0.99f);
}

}  // namespace
}  // namespace hx
