#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/ref.h"

namespace hx {

class AssetLoader;
class AudioClip;
class AudioPlayerManager;

/// Plays the fight's sounds through the day's loader, each at most once a frame, so that a blow that hurts many units
/// sounds once. The world holds the one record.
class BattleAudio {
public:
    /// An empty path is ignored, and one without a sound is logged. Nothing plays until the service is taken.
    void PlayAudio(AssetLoader& loader, std::string_view audioPath);

    /// The game's sound service, which the day's scene takes once it has loaded and lets go as it ends.
    Ref<AudioPlayerManager> audioPlayerManager;

private:
    std::vector<AssetPtr<AudioClip>> audioPlayhThisFrame;
    std::int64_t _audioFrame = -1;
};

}  // namespace hx
