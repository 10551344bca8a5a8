#pragma once

#include <set>

#include "engine/audio/audio_device.h"
#include "engine/platform/simulated_platform.h"

namespace hx {

/// A machine whose sound output only keeps count.
class ListeningPlatform final : public SimulatedPlatform, public AudioDevice {
public:
    AudioDevice* Audio() override { return this; }
    Voice Play(const AssetPtr<AudioClip>& /*clip*/, bool /*loop*/, float /*volume*/) override {
        voices.insert(++starts);
        return starts;
    }
    void Stop(Voice voice) override { voices.erase(voice); }

    Voice starts = 0;
    std::set<Voice> voices;
};

}  // namespace hx
