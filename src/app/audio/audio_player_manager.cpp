/*
 * Plays sounds through a pool of audio sources that grows on demand, and music through one looping
 * source of its own, made on first use. Sounds and music have separate switches. The overloads
 * that take a path load the clip first, at once for a sound and asynchronously for music, then
 * pass it to the overload that takes a clip.
 */
#include "app/audio/audio_player_manager.h"

#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"
#include "engine/scene/component_registry.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<AudioPlayerManager>();

bool IsFound(const AssetPtr<AudioClip>& clip, std::string_view path) {
    if (!clip && LOG.IsWarnEnabled()) LOG.WarnFormat("There is no sound at {0}", path);
    return clip != nullptr;
}

}  // namespace

REGISTER_COMPONENT(AudioPlayerManager);

void AudioPlayerManager::Describe(Fields& fields) { fields("initialPoolSize", initialPoolSize); }

void AudioPlayerManager::Start() {
    while (std::ssize(_audioSourcePool) < initialPoolSize) AddToPool();
}

Ref<AudioSource> AudioPlayerManager::AddToPool() {
    return _audioSourcePool.emplace_back(GetObject().AddComponent<AudioSource>());
}

void AudioPlayerManager::PlayAudio(const AssetPtr<AudioClip>& clip, bool isLoop) {
    if (!_isOpenAudio || !clip) return;

    const auto idle = std::ranges::find_if(_audioSourcePool, [](const auto& source) { return !source->IsPlaying(); });
    // The pool has no upper limit: if all of 4 sources are playing, a fifth is added and stays for
    // reuse.
    const Ref<AudioSource> source = idle == _audioSourcePool.end() ? AddToPool() : *idle;
    source->clip = clip;
    source->loop = isLoop;
    source->Play();
}

void AudioPlayerManager::PlayAudio(std::string_view path, bool isLoop) {
    const auto clip = AssetManager::Instance().LoadAssetSyncAsType<AudioClip>(path);
    if (IsFound(clip, path)) PlayAudio(clip, isLoop);
}

void AudioPlayerManager::StopAudio(const AssetPtr<AudioClip>& clip) {
    // A source keeps its clip after the sound has ended, so one that still plays is the one meant.
    const auto isPlayingIt = [&](const Ref<AudioSource>& source) {
        return source->clip == clip && source->IsPlaying();
    };
    const auto found = std::ranges::find_if(_audioSourcePool, isPlayingIt);
    if (found != _audioSourcePool.end()) (*found)->Stop();
}

void AudioPlayerManager::PlayBackGroundMusic(const AssetPtr<AudioClip>& clip) {
    if (!_backgroundMusic) {
        _backgroundMusic = GetObject().AddComponent<AudioSource>();
        _backgroundMusic->loop = true;
    }

    // Must be worked out before the clip is assigned below, or the comparison would always hold.
    // Asking again for the music that is playing doesn't restart it.
    const bool isPlayingAlready = _backgroundMusic->clip == clip && _backgroundMusic->IsPlaying();
    _backgroundMusic->clip = clip;
    // The clip is kept even while music is off, so that SetMusicOn(true) can start it later.
    if (!_isOpenMusic) {
        _backgroundMusic->Stop();
    } else if (!isPlayingAlready) {
        _backgroundMusic->Play();
    }
}

void AudioPlayerManager::PlayBackGroundMusic(std::string_view path) { PlayMusicWhenLoaded(std::string(path)); }

// Takes the path by value, since the coroutine outlives the call and a view could dangle by the
// time it resumes.
Task<> AudioPlayerManager::PlayMusicWhenLoaded(std::string path) {
    const AssetHandle handle = AssetManager::Instance().LoadAssetAsync(path);
    co_await handle.Loaded();
    const auto clip = handle.Get<AudioClip>();
    // The manager may be destroyed during the wait, so that is checked first, which also spares
    // the warning.
    if (!IsDestroyed() && IsFound(clip, path)) PlayBackGroundMusic(clip);
}

void AudioPlayerManager::StopBackGroundMusic() {
    if (_backgroundMusic) _backgroundMusic->Stop();
}

void AudioPlayerManager::SetMusicOn(bool isOn) {
    _isOpenMusic = isOn;
    if (!_backgroundMusic) return;
    if (isOn) {
        _backgroundMusic->Play();
    } else {
        _backgroundMusic->Stop();
    }
}

}  // namespace hx
