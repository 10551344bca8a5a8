#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace hx {

/// A sound output that mixes any number of clips. The game never asks it anything, so it plays the same without one.
class AudioDevice {
public:
    /// Names one playing of a clip; never 0.
    using Voice = uint64_t;

    virtual ~AudioDevice() = default;

    /// `volume` runs from 0 to 1. Throws for a clip that cannot be decoded.
    virtual Voice Play(const AssetPtr<AudioClip>& clip, bool loop, float volume) = 0;
    /// Ignores a voice that has ended.
    virtual void Stop(Voice voice) = 0;
};

}  // namespace hx
