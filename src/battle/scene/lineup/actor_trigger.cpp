/*
 * Plays the poses of a lineup model and keeps its info bar, drawing order and shadow in step with
 * it. A pick-up shows the shadow and plays its clip; a put-down places the model, plays its clip
 * and, for a healthy figure, starts a routine that fades back to idle. Reviving works in the same
 * way with its own clip. Both routines are kept in one field, and PlayAnimation stops whatever is
 * pending there before it starts a new clip.
 */
#include "battle/scene/lineup/actor_trigger.h"

#include "app/base/assets/asset_manager.h"
#include "app/base/game_define.h"
#include "app/util/extension_transform.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "battle/scene/views/formation_actor_info_view_model.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/collider.h"
#include "engine/scene/waits.h"
#include "player/me.h"

namespace hx {
namespace {

constexpr int BASE_ORDER = GameDefine::LAYER_SCENE_ELEMENT_BASE_SORT_ORDER;
constexpr float ORDERS_PER_UNIT = 100;

constexpr float LOWERING_SECONDS = 0.2f;
constexpr float STANDING_FADE = 0.33f;
constexpr float REVIVE_FADE = 0.1f;

// Compares the distance with the sum of both radii: 0.5 and 0.4 overlap below 0.9, and models that
// just touch do not count. Both models need a capsule collider.
bool Overlap(const ActorTrigger& a, const ActorTrigger& b) {
    const float reach = a.GetComponent<CapsuleCollider>()->radius + b.GetComponent<CapsuleCollider>()->radius;
    return Distance(a.GetTransform().Position(), b.GetTransform().Position()) < reach;
}

}  // namespace

REGISTER_COMPONENT(ActorTrigger);

// The body must be the first child, since it is found by position and not by name. The animator
// may be missing, which the pose methods allow for.
void ActorTrigger::Awake() {
    _objUnit = GetTransform().GetChild(0);
    _animator = _objUnit->GetObject().GetComponentInChildren<Animator>();
}

void ActorTrigger::FixedUpdate() {
    if (!EnableTrigger) return;
    const Ref<BattleLineup> lineup = BattleLineup::Current();
    if (!lineup) return;
    // Only the flag is reset on each step. Other keeps the last model met, so it means something
    // only while IsOverOther is true.
    IsOverOther = false;
    for (const Ref<ActorTrigger>& model : lineup->GetTeammatesList()) {
        if (!model || model.Get() == this || !Overlap(*this, *model)) continue;
        IsOverOther = true;
        Other = model;
    }
}

void ActorTrigger::OnDestroy() {
    if (_objAddition) _objAddition->Destroy();
    // The field is emptied before the close command is raised, so a handler that comes back to
    // this model finds no info bar.
    if (const auto info = std::exchange(ActorInfo, nullptr)) info->CmdClose.Raise();
}

bool ActorTrigger::IsHero() const { return Me::GetCardType(ID) == CardInfo::TYPE_HERO; }

bool ActorTrigger::IsInjured() const {
    return IsDead || (ActorInfo && ActorInfo->StatusEnum == CardStatusEnum::ResidualBlood);
}

void ActorTrigger::ClearOverlap() {
    IsOverOther = false;
    Other = nullptr;
}

bool ActorTrigger::HoldupActor() {
    if (!EnableHoldup && _isHoldupLock) return false;
    if (EnableHoldupMove) _objUnit->SetPosition(GetTransform().Position() + VEC_FORWARD * HoldupHeight);
    Extension::SetVisible(_objShadow, true);
    PlayAnimation(IsInjured() ? "pickup_dead" : "pickup");
    _isHoldupLock = true;
    return true;
}

void ActorTrigger::PutDownActor(Vec3 putPos) {
    if (!EnableHoldup) return;
    GetTransform().SetPosition(putPos);
    // Has to follow the move, because it reports the transform's current position.
    UpdatePosition();
    PlayAnimation(IsInjured() ? "putdown_dead" : "putdown");
    // Started after PlayAnimation, which would otherwise stop it at once. An injured figure gets
    // no return to idle and keeps the pose of its own clip.
    if (_animator && !IsInjured()) _settling = StandAfterPutDown();
    if (EnableHoldupMove) {
        tween::LocalMove(_objUnit, VEC_ZERO, LOWERING_SECONDS)
            .SetEase(Ease::InOutElastic)
            .OnComplete([self = Ref<ActorTrigger>(this)] {
                if (self) self->_isHoldupLock = false;
            });
    }
}

void ActorTrigger::PlayAnimation(std::string_view animName) {
    // A return to idle left over from an earlier pose would otherwise cut into the new clip.
    _settling.Stop();
    if (_animator) _animator->Play(animName);
}

Routine ActorTrigger::StandAfterPutDown() {
    // Leaves before the end by the length of the fade, so that the fade and the clip finish
    // together: a clip of 1 second waits 0.67 seconds.
    co_await Wait(GetAnimationClipLength("putdown") - STANDING_FADE);
    Extension::SetVisible(_objShadow, false);
    _animator->CrossFade("idle", STANDING_FADE);
    _isHoldupLock = false;
}

void ActorTrigger::OnDead() {
    IsDead = true;
    PlayAnimation("putdown_dead");
}

void ActorTrigger::OnRevive() {
    // Reads and clears the flag in one step, so a second call finds a living model and returns.
    if (!std::exchange(IsDead, false)) return;
    if (ActorInfo) ActorInfo->StatusEnum = CardStatusEnum::Empty;
    PlayReviveAnimation();
}

void ActorTrigger::PlayReviveAnimation() {
    if (!_animator) return;
    _animator->CrossFade("reborn", REVIVE_FADE);
    _settling = WaitForAnimation(GetAnimationClipLength("reborn") - REVIVE_FADE, "idle");
}

float ActorTrigger::GetAnimationClipLength(std::string_view clipName) const {
    return _animator ? _animator->ClipLength(clipName) : 0;
}

// The state's name is taken by value because the routine outlives the call that started it, and a
// view could by then point at text that is gone.
Routine ActorTrigger::WaitForAnimation(float duration, std::string nextState) {
    co_await Wait(duration);
    _animator->CrossFade(nextState, REVIVE_FADE);
}

void ActorTrigger::UpdatePosition() const {
    if (ActorInfo) ActorInfo->Position.ForceValue(GetTransform().Position());
}

void ActorTrigger::SortByDepth() const {
    // A larger z gives a lower order, so farther models are drawn first: z = 1.5 gives -150 and z
    // = -2 gives 200. TOP_ORDER stays above these as long as z is greater than -99.99.
    Extension::SetOrderInLayer(GetObject(), BASE_ORDER, -CeilToInt(GetTransform().Position().z * ORDERS_PER_UNIT));
}

void ActorTrigger::SortOnTop() const { Extension::SetOrderInLayer(GetObject(), BASE_ORDER, TOP_ORDER); }

// The shadow hangs beside the body and not under it, so raising the body would leave it on the
// ground. A scale of 2 makes it 1.5 wide and 0.5 high. It starts hidden, and HoldupActor shows it.
void ActorTrigger::GenerateShadow(float scale, bool isGenerateShadow) {
    constexpr Vec2 FLATTENING{0.75f, 0.25f};
    if (!EnableHoldup || !isGenerateShadow) return;
    _objAddition = GameObject::Create("Addition", GetTransform());
    _objShadow = GameObject::Create("Shadow", _objAddition->GetTransform());
    _objShadow->GetTransform().SetLocalScale(Vec3(FLATTENING * scale, 1));
    const Ref<SpriteRenderer> shadow = _objShadow->AddComponent<SpriteRenderer>();
    shadow->SetSprite(AssetManager::Instance().LoadAssetSyncAsType<Sprite>("Assets/Package/Unit/Shadow.png"));
    shadow->color = COLOR_BLACK;
    _objShadow->SetActive(false);
}

}  // namespace hx
