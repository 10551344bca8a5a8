#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

// Components with which scenes and templates make sound without code.
namespace hx {

/// Plays a clip on its first frame.
class AudioPlayer final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("clip", clip)("isBackGround", isBackGround); }

    AssetPtr<AudioClip> clip;
    /// As the music, rather than once.
    bool isBackGround = true;

protected:
    void Start() override;
};

/// Plays a clip when the button on its object is clicked.
class ButtonSoundPlayer final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("sound", sound); }

    AssetPtr<AudioClip> sound;

protected:
    void Start() override;
};

/// Plays a clip when the toggle on its object is switched on.
class ToggleSoundPlayer final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("sound", sound); }

    AssetPtr<AudioClip> sound;

protected:
    void Start() override;
};

}  // namespace hx
