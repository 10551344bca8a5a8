#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/base/animation_name.h"

namespace hx {

class AnimationStateObject;
class Animator;
struct CountedClipLengths;

/// The clips that a unit's state asks for, again and again: known by number, asking again for the clip that plays
/// compares no text.
enum class UnitClip : uint8_t { Unknown, Idle, Walk, Die, Disappear, Born, Rescue };

/// A clip's name, held once for the whole program, so that a record that keeps one stays a pointer wide. The names
/// come from the tables and the rigs, a bounded set. Assigning one looks it up among those held; reading one is free.
class ClipName {
public:
    ClipName() = default;
    ClipName(std::string_view name);
    ClipName(const char* name) : ClipName(std::string_view(name)) {}
    ClipName(const std::string& name) : ClipName(std::string_view(name)) {}

    operator std::string_view() const { return *_name; }
    std::string_view View() const { return *_name; }
    friend bool operator==(ClipName held, std::string_view name) { return held.View() == name; }

private:
    static const std::string EMPTY;
    const std::string* _name = &EMPTY;
};

/// Which clip a unit's body should play, how fast and facing which way. The rules write it, and the unit animation
/// system hands it to the animator once a frame, so what that walk reads fills one cache line: the flags first, then
/// the clocks, and what is read only as clips change last.
struct AnimationComponent {
    static constexpr float ONE_FRAME_TIME = 1.0f / 60;
    static constexpr float COMMON_CROSS_TIME = 0.03f;

    bool _isFaceToRight = true;
    /// False while a skill or the player's aim holds the facing.
    bool enabledFaceDir = true;
    /// Which of the state's clips `currentName` is known to be; `Unknown` when it was not set as one of them, as it is
    /// after any other clip.
    UnitClip currentClip = UnitClip::Unknown;
    /// The animator has not been told of `currentName` yet.
    bool changeAnimationThisFrame = false;
    /// The next cross-fade starts well into the clip, because the body was hidden for a while.
    bool resumeAnimationThisFrame = false;
    /// The hurt clip interrupts the current one.
    bool isPlayingHurt = false;
    /// Whether the body's shield and run smoke show, as the unit animation system last set them. The spawn system takes
    /// them from the body when it binds it, since a pooled body keeps its effects.
    bool isShieldShown = false;
    bool isRunSmokeShown = false;
    /// The facing that the unit animation system last gave the body's scale, while nothing else can have changed that
    /// scale since; `std::nullopt` when it does not know. A squash may still run on a body just bound (a pooled body
    /// keeps its squash player), so a new record looks at the squash before it trusts the scale.
    std::optional<bool> shownFaceToRight;
    bool mayBeSquashed = true;

    float time = 0;
    float crossTime = 0;
    float animationSpeed = 0;
    float actionSpeedRate = 0;
    float hurtTime = 0;
    /// The speed that the unit animation system last gave the animator, bit for bit; `std::nullopt` when it does not
    /// know. Others set a unit's speed only as its body is bound, when this record is new, and during a boss's
    /// entrance, when the system stands still and trusts none of these afterwards.
    std::optional<uint32_t> shownSpeedBits;

    ClipName currentName;
    /// Shared by the units of a skin; null before they are loaded, which is as if there were none.
    std::shared_ptr<const CountedClipLengths> animationLength;

    /// Throws for a skin that the asset lacks.
    void LoadAnimationLength(const AnimationStateObject& animationStateObject, std::string_view skin);
    /// By name.
    const std::map<std::string, float, std::less<>>& ClipLengths() const;
    bool HasAnimation(std::string_view name) const { return ClipLengths().contains(name); }
    /// Throws for a clip that the body lacks.
    float GetAnimationLength(std::string_view name) const;
    /// How long the hurt, death and vanishing clips count for; 0 for a skin without the clip.
    float hurtTimeLength() const;
    float deathTimeLength() const;
    float disappearTimeLength() const;

    /// Asking for the current clip again changes only the speed.
    void PlayAnimation(std::string_view name, bool breakHurt, float speed);
    void PlayAnimation(UnitClip clip, bool breakHurt, float speed) {
        animationSpeed = speed;
        if (clip != currentClip) ChangeToClip(clip, breakHurt);
    }
    bool IsCurrent(UnitClip clip) const {
        return currentClip == UnitClip::Unknown ? currentName == NameOf(clip) : currentClip == clip;
    }
    static std::string_view NameOf(UnitClip clip);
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

    bool IsHurtPlayFinish() const { return hurtTime >= hurtTimeLength(); }
    /// Only a unit that stands or walks flinches.
    void TryPlayHurt(Animator& animator);
    void StopPlayHurtAndResume(Animator& animator);

private:
    void ChangeToClip(UnitClip clip, bool breakHurt);
    void ChangeTo(std::string_view name, bool breakHurt);
};

}  // namespace hx
