#pragma once

#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// Plays one clip at a time, in real time and without a position. It falls silent when it is disabled.
class AudioSource final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning, with the settings of this moment. Without a clip it only stops.
    void Play();
    void Stop();
    /// Follows the frame clock rather than the device, and so holds without one.
    bool IsPlaying() const;

    AssetPtr<AudioClip> clip;
    bool loop = false;
    float volume = 1;

protected:
    void OnDisable() override { Stop(); }

private:
    /// On the real clock; infinite for a loop.
    double _endsAt = 0;
    std::optional<AudioDevice::Voice> _voice;
};

}  // namespace hx
