#pragma once

#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// Squashes and stretches a body that is hit in the middle of a skill, when it cannot play its hurt clip.
class HurtEffectPlayer final : public Behaviour {
public:
    /// A squash that is running starts again. It keeps to the clock of the body's world.
    void PlayHurtEffect(World& world);
    /// While it plays, it sets the body's scale after every frame's updates.
    bool IsPlaying() const { return _isPlaying; }

private:
    void LateUpdate() override;

    WorldRef _world;
    bool _isPlaying = false;
    size_t _currentIndex = 0;
    float _currentTime = 0;
};

}  // namespace hx
