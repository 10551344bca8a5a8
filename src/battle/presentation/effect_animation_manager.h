#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Animator;
class Renderer;
class SkeletonAnimation;

/// Steers everything that animates or draws in one spawned object: its speed, fade, skin, order and illusion look.
class EffectAnimationManager final : public Behaviour {
public:
    /// Starts the skeletons of a reused object afresh.
    void ReloadSkeletonAnimations();

    /// Skeletons and particles run at `bulletAnimationSpeed` times `speed`, animators at `speed`.
    void SetAnimationSpeed(float speed);
    void SetAlpha(float alpha);
    void SetSkin(std::string_view skinName);
    void SetOrder(int order);

    /// Loops a clip on every skeleton. The one that plays already restarts only with `forceReset`.
    void PlayAnimation(std::string_view animationName, bool forceReset);

    /// The blue look of a unit's copy.
    void SetIllusion();
    void CancelIllusion();

    float bulletAnimationSpeed = 1;

private:
    /// Once, on first use: the object may still be inactive then.
    void CollectParts();
    void UpdateIllusion();

    bool _hasParts = false;
    std::vector<Ref<SkeletonAnimation>> _animations;
    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<Renderer>> _renderers;
    bool _isIllusionMode = false;
    std::string _lastPlayAnimationName;
};

}  // namespace hx
