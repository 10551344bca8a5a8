#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "battle/base/animation_name.h"

namespace hx {

class AnimationStateObject;
class Animator;

/// Which clip a unit's body should play, how fast and facing which way. The rules write it, and the unit animation
/// system hands it to the animator once a frame.
struct AnimationComponent {
    static constexpr float ONE_FRAME_TIME = 1.0f / 60;
    static constexpr float COMMON_CROSS_TIME = 0.03f;

    bool _isFaceToRight = true;
    /// False while a skill or the player's aim holds the facing.
    bool enabledFaceDir = true;
    std::string currentName;
    /// The animator has not been told of `currentName` yet.
    bool changeAnimationThisFrame = false;
    /// The next cross-fade starts well into the clip, because the body was hidden for a while.
    bool resumeAnimationThisFrame = false;
    float time = 0;
    float crossTime = 0;
    float animationSpeed = 0;
    float actionSpeedRate = 0;

    /// The hurt clip interrupts the current one.
    bool isPlayingHurt = false;
    float hurtTime = 0;

    float hurtTimeLength = 0;
    float deathTimeLength = 0;
    float disappearTimeLength = 0;
    std::map<std::string, float, std::less<>> animationLength;

    /// Whether the body's shield and run smoke show, as the unit animation system last set them. The spawn system takes
    /// them from the body when it binds it, since a pooled body keeps its effects.
    bool isShieldShown = false;
    bool isRunSmokeShown = false;

    /// Throws for a skin that the asset lacks.
    void LoadAnimationLength(const AnimationStateObject& animationStateObject, std::string_view skin);
    bool HasAnimation(std::string_view name) const { return animationLength.contains(name); }
    /// Throws for a clip that the body lacks.
    float GetAnimationLength(std::string_view name) const;

    /// Asking for the current clip again changes only the speed.
    void PlayAnimation(std::string_view name, bool breakHurt, float speed);
    /// The phases of one skill follow each other without a blend.
    bool IsNeedCrossTime(std::string_view name) const;
    float finalAnimationSpeed() const { return animationSpeed * actionSpeedRate; }
    void UpdateTime(float deltaTime) { (isPlayingHurt ? hurtTime : time) += deltaTime; }

    bool isFaceToRight() const { return _isFaceToRight; }
    void SetFace(bool toRight, bool force = false) {
        if (force || enabledFaceDir) _isFaceToRight = toRight;
    }
    void LockFaceDir() { enabledFaceDir = false; }
    void UnlockAutoFace() { enabledFaceDir = true; }

    bool IsHurtPlayFinish() const { return hurtTime >= hurtTimeLength; }
    /// Only a unit that stands or walks flinches.
    void TryPlayHurt(Animator& animator);
    void StopPlayHurtAndResume(Animator& animator);
};

}  // namespace hx
