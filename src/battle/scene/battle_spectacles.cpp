/*
 * Builds and plays the hero's level-up effect, and runs a boss's entrance as one routine. The
 * entrance holds the fight with TimeSystem::Pause, flies the camera rig to the boss, plays the
 * clip, flies back and only then resumes. Its waits span many frames, so the phase is checked
 * again before the pause begins. The level-up calls need CreateLevelUpEffect first and do nothing
 * without it.
 */
#include "battle/scene/battle_spectacles.h"

#include "app/audio/audio_player_manager.h"
#include "app/base/assets/asset_loader.h"
#include "app/base/game_define.h"
#include "app/base/logging/log_manager.h"
#include "battle/base/battle_define.h"
#include "battle/data/actor_spawn_event.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/animation_state_object.h"
#include "battle/data/records/battle_phase.h"
#include "battle/flow/time_system.h"
#include "battle/hud/battle_info_view.h"
#include "battle/hud/battle_main.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/markers/hp_bar_behaviour.h"
#include "battle/presentation/units/level_up_attribute.h"
#include "battle/scene/battle_level_up_effect.h"
#include "config/battle/role_template.h"
#include "config/collection/hero_level_template.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/waits.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<BattleSpectacles>();

constexpr Vec3 ATTACK_POPUP_POSITION{0, 2.5f, 0};
constexpr Vec3 HP_POPUP_POSITION{0, 2, 0};
constexpr float HP_POPUP_DELAY = 0.4f;

constexpr std::string_view ENTRANCE_CLIP = "dengchang";
/// Long enough for the boss to get its HP bar.
constexpr float ENTRANCE_DELAY = 0.03f;
constexpr float FLIGHT_SECONDS_PER_UNIT = 0.05f;
constexpr Vec3 FACING_LEFT{-1, 1, 1};

/// The figure that shares the stage with one of the bosses, held at the start of its entrance.
Ref<GameObject> AddSupportingActor(AssetLoader& loader, const Animator& boss) {
    constexpr float HELD_AT = 0.01f;
    const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(BattleDefine::ROLEID_SHIRENHUA_1);
    const Ref<GameObject> actor = loader.LoadTemplateSync(role.ModelPath());
    const Ref<SkeletonAnimation> skeleton = actor->GetComponentInChildren<SkeletonAnimation>();

    Transform& body = *skeleton->GetTransform().Parent();
    body.SetLocalScale(Vec3(static_cast<float>(role.Scale)));
    // Lowers the body by the collider's offset: a ColliderOffset of 0.5 puts it at local y -0.5.
    body.SetLocalPosition({0, -static_cast<float>(role.ColliderOffset), 0});
    body.SetRotation(ECSHelper::GetStandardQuaternion());
    actor->GetTransform().SetPosition(boss.GetTransform().Position());
    // One step below the boss in sorting order, so that the boss is drawn over it where they
    // overlap.
    skeleton->sortingOrder = boss.GetComponent<Renderer>()->sortingOrder - 1;

    const Ref<Animator> animator = actor->GetComponentInChildren<Animator>();
    animator->CrossFade(ENTRANCE_CLIP, 0, HELD_AT);
    // Speed 0 freezes the pose at HELD_AT until PlayBossComing sets the whole cast to speed 1.
    animator->SetSpeed(0);
    return actor;
}

// Looks up the length of the entrance clip under the role's skin name. A missing skin or clip is
// logged and counts as 0, so the camera turns back without staying for the clip.
float EntranceSeconds(const ActorSpawnEvent& boss) {
    const auto& lengths = boss.animationStateObject->animationLengthInfos;
    if (const auto skin = lengths.find(boss.roleTemplate->SkinName); skin != lengths.end()) {
        const auto& clips = skin->second.innerDictionary;
        if (const auto clip = clips.find(ENTRANCE_CLIP); clip != clips.end()) return clip->second;
    }
    if (LOG.IsErrorEnabled()) LOG.ErrorFormat("Role {0} has no clip {1}", boss.roleTemplate->RoleId, ENTRANCE_CLIP);
    return 0;
}

}  // namespace

REGISTER_COMPONENT(BattleSpectacles);

void BattleSpectacles::CreateLevelUpEffect() {
    AssetLoader& loader = _stage->Loader();
    // The effect and the popups hang from the body's first child, so they move with it. HeroBody
    // is not tested here and must already be there.
    Transform& body = _stage->HeroBody()->GetTransform().GetChild(0);
    LevelUpEffect =
        loader.LoadTemplateSync(GameDefine::BUNDLE_NAME_LEVEL_UP, body)->AddComponent<BattleLevelUpEffect>();
    LevelUpEffect->GetObject().SetActive(false);

    const auto addPopup = [&](Vec3 position) {
        const Ref<GameObject> popup = loader.LoadTemplateSync(GameDefine::BUNDLE_NAME_LEVEL_UP_ATTRIBUTE, body);
        popup->GetTransform().SetLocalPosition(position);
        return popup->GetComponent<LevelUpAttribute>();
    };
    LevelUpAttributeAP = addPopup(ATTACK_POPUP_POSITION);
    LevelUpAttributeMaxHP = addPopup(HP_POPUP_POSITION);
}

void BattleSpectacles::PlayLevelUpEffect() {
    if (!LevelUpEffect) return;
    // The clips are on their tracks before the object is switched on, so the first time it shows,
    // it is already playing them.
    LevelUpEffect->Play();
    LevelUpEffect->GetObject().SetActive(true);
    AudioPlayerManager::Instance().PlayAudio(_stage->Loader().LoadAssetSync<AudioClip>(GameDefine::AUDIO_LEVEL_UP));
}

void BattleSpectacles::PlayLevelUpAttribute(int toLevel) {
    if (!LevelUpAttributeAP || !LevelUpAttributeMaxHP) return;
    const auto& gains = HeroLevelTemplateManager::Instance().Require(toLevel).HeroLevelAttribute11s;
    // The order of the row's entries matters: entry 0 is the attack gain and entry 1 the HP gain,
    // whose popup starts HP_POPUP_DELAY later.
    LevelUpAttributeAP->PlayAnimation(true, static_cast<float>(At(gains, 0).Num1), 0);
    LevelUpAttributeMaxHP->PlayAnimation(false, static_cast<float>(At(gains, 1).Num1), HP_POPUP_DELAY);
}

Routine BattleSpectacles::PlayBossComing(ActorSpawnEvent evt) {
    // Set before the first wait, so from here on VisibleUpdateSystem counts the entities it tests
    // as in view, wherever the camera is.
    BattlePhase::Current().isPlayingBossComing = true;
    co_await Wait(ENTRANCE_DELAY);
    // Pausing is a flag, not a count: the entrance's end would resume the fight under a menu or another entrance.
    if (TimeSystem::IsPause()) co_await WaitUntil([] { return !TimeSystem::IsPause(); });
    BattlePhase& phase = BattlePhase::Current();
    // If the fight stopped being Battling during the waits, the flag is cleared and the routine
    // leaves before Pause, so it owes no resume.
    phase.isPlayingBossComing = phase.stateType == BattleStateType::Battling;
    if (!phase.isPlayingBossComing) co_return;
    TimeSystem::Pause();

    evt.actorObject->SetActive(true);
    const Ref<Transform> rig = _stage->CameraRig()->GetTransform();
    const Vec3 origin = rig->Position();
    const Vec3 target = evt.actorObject->GetTransform().Position() + ECSHelper::GetCameraOffset();
    // At 0.05 seconds a unit, a boss 20 units away takes 1 second. The way back uses the same
    // time.
    const float flySeconds = Distance(origin, target) * FLIGHT_SECONDS_PER_UNIT;
    tween::Move(rig, target, flySeconds);

    const Ref<HPBarBehaviour> hpBar = evt.actorObject->GetComponentInChildren<HPBarBehaviour>();
    if (hpBar) hpBar->GetObject().SetActive(false);
    const Ref<Animator> boss = evt.actorObject->GetComponentInChildren<Animator>();
    std::vector<Ref<Animator>> cast{boss};
    Ref<GameObject> supportingActor;
    if (evt.roleTemplate->RoleId == BattleDefine::ROLEID_SHIRENHUA_BOSS) {
        supportingActor = AddSupportingActor(_stage->Loader(), *boss);
        cast.push_back(supportingActor->GetComponentInChildren<Animator>());
    }
    const Ref<GameObject> hero = _stage->HeroBody();
    // With the hero at x 3 and the camera's target at x 8, the cast is mirrored to face left,
    // towards the hero.
    if (hero && hero->GetTransform().Position().x < target.x) {
        for (const auto& animator : cast) animator->GetTransform().SetLocalScale(FACING_LEFT);
    }
    boss->Play(ENTRANCE_CLIP);
    boss->SetSpeed(1);
    co_await Wait(flySeconds);

    _stage->InfoView()->battleMain->PlayBossWarning();
    // The cast plays its entrance while the fight stands still.
    boss->SetPace(nullptr);
    // Also starts the supporting actor, which has stood frozen since it was loaded.
    for (const auto& animator : cast) animator->SetSpeed(1);
    co_await Wait(EntranceSeconds(evt));

    tween::Move(rig, origin, flySeconds);
    co_await Wait(flySeconds);

    BattlePhase::Current().isPlayingBossComing = false;
    // The boss may have gone during the waits, so it is tested before it gets the fight's pace
    // back.
    if (boss) boss->SetPace(TimeSystem::PresentationPace());
    if (hpBar) hpBar->GetObject().SetActive(true);
    if (supportingActor) supportingActor->Destroy();
    TimeSystem::ResumePause();
}

}  // namespace hx
