/*
 * Plays Ogg clips through SDL_mixer in one of two ways. Play streams a long clip as the mixer's
 * music if that is idle; any other clip is decoded whole, kept for later plays, and put on a free
 * channel. Both ways hand out a number from the same rising count, by which Stop finds the stream
 * or the channel again.
 */
#include "engine/platform/desktop/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace hx {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 23 ms: short enough for a tap to feel answered.
constexpr int BUFFER_FRAMES = 1024;
constexpr float STREAMED_FROM_SECONDS = 10;
constexpr int ALL_CHANNELS = -1;
constexpr int LOOP_FOREVER = -1;
/// Tells the mixer to close the reader that it is given.
constexpr int CLOSE_READER = 1;

// The reader does not copy the clip's bytes, so the clip must outlive whatever reads through it.
SDL_RWops* ReaderOf(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.OggFile().data(), static_cast<int>(clip.OggFile().size()));
}

[[noreturn]] void FailToPlay(const AudioClip& clip) {
    throw Error("Cannot play {0}: {1}", clip.Location(), Mix_GetError());
}

}  // namespace

struct SdlAudioDevice::Stream {
    Stream(AssetPtr<AudioClip> source, Voice voice)
        : clip(std::move(source)), music(Mix_LoadMUS_RW(ReaderOf(*clip), CLOSE_READER), &Mix_FreeMusic), voice(voice) {}

    /// The music reads from its bytes while it plays.
    AssetPtr<AudioClip> clip;
    // Declared after the clip, so that it is loaded from a clip already in place and freed before
    // the clip is let go.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
    Voice voice;
};

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error(SDL_GetError());
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES) != 0) {
        // Copied before the shutdown below, which may change the mixer's error text. The shutdown
        // is needed here because a constructor that throws gets no destructor call.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error(reason);
    }
    _channels.resize(MIX_CHANNELS);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Nothing may still be playing a chunk when it is freed, and music and chunks must be freed
    // before the mixer closes. Left to the members' own destructors, that would happen too late.
    Mix_HaltChannel(ALL_CHANNELS);
    _stream.reset();
    _decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice SdlAudioDevice::Play(const AssetPtr<AudioClip>& clip, bool loop, float volume) {
    // Voices start at 1, so the 0 in a new channel slot matches no voice handed out.
    const Voice voice = ++_lastVoice;
    const int level = RoundToInt(volume * MIX_MAX_VOLUME);
    const int repeats = loop ? LOOP_FOREVER : 0;

    // A second long clip, started while the first still streams, is decoded whole and takes a
    // channel instead.
    if (clip->Seconds() >= STREAMED_FROM_SECONDS && !Mix_PlayingMusic()) {
        _stream = std::make_unique<Stream>(clip, voice);
        Mix_VolumeMusic(level);
        if (!_stream->music || Mix_PlayMusic(_stream->music.get(), repeats) != 0) FailToPlay(*clip);
        return voice;
    }

    const int channel = FreeChannel();
    _channels[channel] = voice;
    // A channel keeps its volume from the sound before, so it is set for each play.
    Mix_Volume(channel, level);
    if (Mix_PlayChannel(channel, &Decoded(clip), repeats) < 0) FailToPlay(*clip);
    return voice;
}

// Freeing the stream also halts its music. A voice whose channel has since been reused is no
// longer found, so stopping it late cannot cut off the newer sound.
void SdlAudioDevice::Stop(Voice voice) {
    if (_stream && _stream->voice == voice) _stream.reset();
    const auto channel = std::ranges::find(_channels, voice);
    if (channel != _channels.end()) Mix_HaltChannel(static_cast<int>(channel - _channels.begin()));
}

Mix_Chunk& SdlAudioDevice::Decoded(const AssetPtr<AudioClip>& clip) {
    std::shared_ptr<Mix_Chunk>& chunk = _decoded[clip];
    // A failed load leaves an empty entry, so the next play of the clip tries again.
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(ReaderOf(*clip), CLOSE_READER), &Mix_FreeChunk);
    if (!chunk) FailToPlay(*clip);
    return *chunk;
}

int SdlAudioDevice::FreeChannel() {
    const int count = static_cast<int>(_channels.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    // With all 8 channels busy the mixer grows to 16, and the first new one has the old count, 8,
    // as its index.
    _channels.resize(Mix_AllocateChannels(2 * count));
    return count;
}

}  // namespace hx
