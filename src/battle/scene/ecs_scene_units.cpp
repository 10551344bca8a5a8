// The part of ECSScene that the battle's systems call: it brings units into the fight, and plays their sounds.

#include "app/base/assets/asset_loader.h"
#include "battle/base/battle_world.h"
#include "battle/combat/actions/action_system.h"
#include "battle/combat/bullets/entity_cache_system.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/combat_component.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/power_system.h"
#include "battle/flow/time_system.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/spawning/spawn_system.h"
#include "battle/scene/ecs_scene.h"
#include "config/battle/role_template.h"
#include "config/constant_template.h"
#include "engine/ecs/local_transform.h"

namespace hx {
namespace {

// Builds the combat values that a unit starts with. A bornHp of 0 means "not given" and starts the
// unit at full health; other values are held between 0 and the maximum. With a maximum of 500,
// bornHp 0 gives 500, 120 gives 120 and 800 gives 500.
AttributeComponent AttributesOf(const CharacterInitData& initData, const RoleTemplate& role) {
    const int maxHp = initData.attributeContainer.FinalMaxHP();
    AttributeComponent attribute{.HP = Clamp(initData.bornHp != 0 ? initData.bornHp : maxHp, 0, maxHp),
                                 .attributeContainer = initData.attributeContainer,
                                 .weaponType = initData.weaponType,
                                 .armorType = initData.armorType,
                                 .isDropScissor = initData.isDropScissor,
                                 .agentShapeRadius = static_cast<float>(role.ColliderRadius),
                                 .initLevel = initData.level};
    for (const int dropId : role.DropIds) attribute.dropIds.push_back(dropId);
    // Comes last, so that the component is complete, drop list included, when its defaults are
    // saved.
    attribute.SaveAsDefaultValue();
    return attribute;
}

/// Returns the size of the party.
int JoinParty(World& world, Entity unit, const CharacterInitData& initData) {
    auto& party = world.Singleton<CommandSystem::Singleton>();
    party.AddFriend(unit, initData.isPlayer);
    // A fight's band stands closer than the lineup's seats: the hero keeps its offset, which places newcomers.
    const Vec2 offset = initData.isPlayer ? initData.bornPosOffset
                                          : initData.bornPosOffset * ConstantTemplateManager::BattleFollowSpacing();
    // Offsets are flat (x, y) pairs, and y becomes z on the ground: (2, 3) is stored as (2, 0, 3).
    world.Add(unit, CommandComponent{.bornOffset = {offset.x, 0, offset.y}});
    if (initData.isPlayer) {
        auto& experience = world.Add<ExpComponent>(unit);
        // The experience has to be set before the lines below use the component: the attributes
        // are raised by the level read from it.
        experience.SetExp(initData.playerExp);
        DropSystem::playerExp = experience;
        world.Get<AttributeComponent>(unit).UpdatePlayerAttributeByLevel(experience.level);
    }
    return static_cast<int>(party.friendEntities.size());
}

}  // namespace

// These calls take no world. What they clear is reached through the classes themselves, so without
// this it would carry over from one fight into the next.
void ECSScene::ResetSystems() {
    CommandSystem::Reset();
    DropSystem::Reset();
    PowerSystem::SetNeedResetPower();
    SpawnSystem::ResetInstId();
    TimeSystem::ResumePause();
    TimeSystem::Reset();
    InputSystem::ReleaseIndicator(false);
    EntityCacheSystem::Reset();
    ActionSystem::Reset();
}

// Creates the unit with the components that every camp needs, then adds the optional ones. Only a
// Blue unit goes on to join the party and widen the camera. The template is looked up first
// because the collider radius, scale, drops and role type come from it.
Entity ECSScene::AddCharacter(const CharacterInitData& initData) {
    World& world = *_world;
    const RoleTemplate& role = RoleTemplateManager::Instance().Require(initData.templateId);
    // The flat start position is laid on the ground in the same way: (4, 7) becomes (4, 0, 7). The
    // attributes have to be part of this first set, since JoinParty reads them back from the unit
    // to apply the hero's level.
    const Entity unit = world.Create(
        TemplateComponent{.id = initData.templateId, .type = TemplateType::Actor, .returnToPool = true},
        LocalTransform{{initData.position.x, 0, initData.position.y}, ECSHelper::GetStandardQuaternion(), 0},
        AttributesOf(initData, role),
        SpawnComponent{.scaleInWorld = static_cast<float>(role.Scale),
                       .summonFromInstId = initData.summonFromInstId,
                       .Skills = initData.skillDatas,
                       .isIllusion = initData.isIllusion},
        UnitUidComponent{.uid = initData.uid,
                         .summonFromInstId = initData.summonFromInstId,
                         .isNewRescue = initData.isNewRescue,
                         .isDebugAddCharacter = initData.isDebugAddCharacter},
        CombatComponent{.isPlayer = initData.isPlayer, .roleType = role.Type}, SkillTriggerQueue{},
        NegativeBuffImmunity{}, UnitCamp{initData.campType});
    // Instance ids from 1 upwards name a summoner; with 0 or less the unit gets no summon tag.
    if (initData.summonFromInstId >= 1) world.Add<UnitSummonTagComponent>(unit);
    if (initData.goIfExist) world.Add(unit, SpawnComponentRef{initData.goIfExist});
    // The other camps are finished here: they get no place in the party, no follow offset and no
    // experience, and the camera keeps its size.
    if (initData.campType != UnitCampType::Blue) return unit;

    const int partySize = JoinParty(world, unit, initData);
    // The camera size is looked up by the party size less one, so a party of four asks for entry
    // 3. Without a controller the unit still joins, and only the view stays as it is.
    if (mainCameraController)
        mainCameraController->UpdateViewSize(world,
                                             ConstantTemplateManager::GetBattleCameraOrthographicSize(partySize - 1));
    return unit;
}

// Stage factors apply to Red units alone; a container of any other camp is left as it came.
void ECSScene::RecalcContainerByStageBuff(BattleAttributeContainer& container, UnitCampType campType) const {
    if (campType != UnitCampType::Red) return;
    for (const auto& [type, factor] : stageFactor.MonsterBuf()) container.AddStageEventDifficulty(type, factor);
}

// Takes a seat as well as returning its offset. Call either this or PopNextFormationGrid for a
// unit, since calling both uses up two seats.
Vec2 ECSScene::PopNextFormationGridPosOffset(bool isMeleeAttack) {
    return seats.PopNextFormationGridPosOffset(isMeleeAttack);
}

Int2 ECSScene::PopNextFormationGrid(bool isMeleeAttack) { return seats.PopNextFormationGrid(isMeleeAttack); }

void ECSScene::ConsumeFormationGrid(Int2 gridIndex) { seats.ConsumeFormationGrid(gridIndex); }

// The loader and the world are both dereferenced, so they must exist before a system asks for a
// sound.
void ECSScene::PlayAudio(std::string_view audioPath) { _world->Held<BattleAudio>().PlayAudio(*loader, audioPath); }

}  // namespace hx
