#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Squashes and stretches a body that is hit in the middle of a skill, when it cannot play its hurt clip.
class HurtEffectPlayer final : public Behaviour {
public:
    /// A squash that is running starts again.
    void PlayHurtEffect();
    /// While it plays, it sets the body's scale after every frame's updates.
    bool IsPlaying() const { return _isPlaying; }

private:
    void LateUpdate() override;

    bool _isPlaying = false;
    size_t _currentIndex = 0;
    float _currentTime = 0;
};

}  // namespace hx
