/*
 * Loads a sound by its path and hands it to the sound service, unless the same clip has already
 * been played in this frame.
 */
#include "battle/presentation/effects/battle_audio.h"

#include <algorithm>
#include <utility>

#include "app/audio/audio_player_manager.h"
#include "app/base/assets/asset_loader.h"
#include "app/base/logging/log_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/time.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<BattleAudio>();

}  // namespace

void BattleAudio::PlayAudio(AssetLoader& loader, std::string_view audioPath) {
    if (audioPath.empty() || !audioPlayerManager) return;
    // The exchange stores the current frame and yields the previous one, so the first request of a
    // new frame empties the list.
    if (std::exchange(_audioFrame, Time::Frame()) != Time::Frame()) audioPlayhThisFrame.clear();
    const AssetPtr<AudioClip> clip = loader.LoadAssetSync<AudioClip>(audioPath);
    if (!clip && LOG.IsWarnEnabled()) LOG.WarnFormat("There is no sound at {0}", audioPath);
    // Compares loaded clips, not paths.
    if (!clip || std::ranges::find(audioPlayhThisFrame, clip) != audioPlayhThisFrame.end()) return;
    audioPlayhThisFrame.push_back(clip);
    audioPlayerManager->PlayAudio(clip);
}

}  // namespace hx
