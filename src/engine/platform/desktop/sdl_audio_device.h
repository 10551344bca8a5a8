#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace hx {

/// The machine's sound output. Short clips are decoded once and mixed on channels; one long clip at a time is streamed,
/// so that a change of music does not stall a frame.
class SdlAudioDevice final : public AudioDevice {
public:
    /// Throws when the machine has no output that works.
    SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    Voice Play(const AssetPtr<AudioClip>& clip, bool loop, float volume) override;
    void Stop(Voice voice) override;

private:
    struct Stream;

    Mix_Chunk& Decoded(const AssetPtr<AudioClip>& clip);
    int FreeChannel();

    std::map<AssetPtr<AudioClip>, std::shared_ptr<Mix_Chunk>> _decoded;
    /// The last voice that each channel played.
    std::vector<Voice> _channels;
    std::unique_ptr<Stream> _stream;
    Voice _lastVoice = 0;
};

}  // namespace hx
