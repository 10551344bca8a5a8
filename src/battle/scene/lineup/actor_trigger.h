#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace hx {

class Animator;
struct FormationActorInfoViewModel;

/// Makes a figure a lineup model: it ties it to its card and its info bar, and gives it the poses of being picked up,
/// put down, dead and revived. Without an animator the poses are skipped.
class ActorTrigger final : public Behaviour {
public:
    /// Whether models notice one another, so that dropping one on another exchanges them. The three switches are
    /// settled for the game as a whole, and no play changes them.
    static constexpr bool EnableTrigger = false;
    /// Whether they are picked up and put down, and whether the body rises meanwhile.
    static constexpr bool EnableHoldup = true;
    static constexpr bool EnableHoldupMove = false;
    static constexpr float HoldupHeight = 0.75f;
    /// Added to the base order, it puts a figure over all that stand on the grid.
    static constexpr int TOP_ORDER = 9999;

    /// False when it refuses.
    bool HoldupActor();
    void PutDownActor(Vec3 putPos);
    void OnDead();
    /// Does nothing for the living.
    void OnRevive();
    /// The two poses without their conditions, for a template's events.
    void OnPlayDeadAnimation() { OnDead(); }
    void OnPlayRebornAnimation() { PlayReviveAnimation(); }
    /// In seconds; 0 for a clip that the figure lacks.
    float GetAnimationClipLength(std::string_view clipName) const;

    /// Tells the info bar where the model stands.
    void UpdatePosition() const;
    /// Draws it behind the models that stand nearer, or over them all.
    void SortByDepth() const;
    void SortOnTop() const;
    /// A shadow that shows while the model is held up.
    void GenerateShadow(float scale, bool isGenerateShadow);
    /// Forgets the overlap with `Other`.
    void ClearOverlap();
    bool IsHero() const;

    /// The card's.
    int64_t ID = 0;
    bool IsDead = false;
    /// Null until the model has an info bar.
    std::shared_ptr<FormationActorInfoViewModel> ActorInfo;
    /// With `EnableTrigger`: whether it overlaps another model, and the last that it did.
    bool IsOverOther = false;
    Ref<ActorTrigger> Other;

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    bool IsInjured() const;
    void PlayAnimation(std::string_view animName);
    void PlayReviveAnimation();
    Routine StandAfterPutDown();
    Routine WaitForAnimation(float duration, std::string nextState);

    Ref<Transform> _objUnit;
    /// Holds the shadow.
    Ref<GameObject> _objAddition;
    Ref<GameObject> _objShadow;
    Ref<Animator> _animator;
    /// The pending return to a resting pose.
    Routine _settling;
    bool _isHoldupLock = false;
};

}  // namespace hx
