#pragma once

#include <string>
#include <vector>

#include "app/base/singleton_mono.h"
#include "engine/audio/audio_source.h"

namespace hx {

/// Plays sound effects on a pool of sources that grows as needed, and music on one looping source.
/// A location that holds no sound is logged as a warning and plays nothing.
class AudioPlayerManager final : public SingletonMono<AudioPlayerManager> {
public:
    void Describe(Fields& fields) override;

    /// Takes the two switches from the player's record, which defines it.
    void Init();

    void PlayAudio(const AssetPtr<AudioClip>& clip, bool isLoop = false);
    void PlayAudio(std::string_view path, bool isLoop = false);
    /// Stops the first source that plays the clip.
    void StopAudio(const AssetPtr<AudioClip>& clip);

    /// Music that is playing already goes on undisturbed.
    void PlayBackGroundMusic(const AssetPtr<AudioClip>& clip);
    /// Plays it once it has loaded.
    void PlayBackGroundMusic(std::string_view path);
    void StopBackGroundMusic();

    bool IsAudioOn() const { return _isOpenAudio; }
    /// Sounds that are playing go on.
    void SetAudioOn(bool isOn) { _isOpenAudio = isOn; }
    bool IsMusicOn() const { return _isOpenMusic; }
    /// On starts the last music from its beginning.
    void SetMusicOn(bool isOn);

    int initialPoolSize = 10;

protected:
    void Start() override;

private:
    Task<> PlayMusicWhenLoaded(std::string path);
    Ref<AudioSource> AddToPool();

    std::vector<Ref<AudioSource>> _audioSourcePool;
    Ref<AudioSource> _backgroundMusic;
    bool _isOpenAudio = true;
    bool _isOpenMusic = true;
};

}  // namespace hx
