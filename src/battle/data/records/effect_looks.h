#pragma once

#include <string_view>

namespace hx {

/// The few looks of a spawned object that rules steer: the clip that its skeletons loop, its skin, its fade and the
/// hurry of a bullet's warning. The spawn system attaches the object's manager of looks to the entity under this face
/// too, so that rules reach it as `world.Attached<EffectLooks>(entity)` without knowing its parts.
class EffectLooks {
public:
    virtual ~EffectLooks() = default;

    /// Loops a clip on every skeleton. The one that plays already restarts only with `forceReset`.
    virtual void PlayAnimation(std::string_view animationName, bool forceReset) = 0;
    virtual void SetSkin(std::string_view skinName) = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// Takes hold at once.
    virtual void SetBulletAlertAnimationSpeed(float speed) = 0;
};

}  // namespace hx
