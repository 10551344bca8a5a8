/*
 * Answers each spawn on the world's stage by loading an HP bar under the actor's object and
 * attaching it to the actor's entity. SetWorld has to come first, as the spawn handler reaches
 * both the loader and the entity through the stored world. Camp, role type, group and job level
 * together choose the prefab.
 */
#include "battle/hud/bars/hp_bar_view.h"

#include "app/base/assets/asset_loader.h"
#include "app/base/logging/log_manager.h"
#include "app/base/util/utils.h"
#include "battle/data/actor_spawn_event.h"
#include "battle/data/battle_stage.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/presentation/markers/hp_bar_behaviour.h"
#include "config/battle/role_template.h"
#include "engine/ecs/world.h"
#include "engine/scene/component_registry.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<HPBarView>();

}  // namespace

REGISTER_COMPONENT(HPBarView);

// Each camp other than Blue gets an enemy bar. A normal monster of job level 1 has the plain one,
// while at job level 2 it already has the elite's. The names become part of an asset path, so they
// must match the prefabs letter for letter.
std::string_view HPBarView::GetHpBarAsset(const CombatComponent& combat, UnitCampType campType,
                                          const RoleTemplate& role) {
    constexpr int TANK_GROUP = 101;
    const RoleType type = combat.roleType;
    if (campType == UnitCampType::Blue) {
        if (type == RoleType::Player) return "HPBar_Player";
        return type == RoleType::Partner && role.GroupId == TANK_GROUP ? "HPBar_Niu" : "HPBar_Friend";
    }
    if (type == RoleType::MonsterBoss) return "HPBar_Boss";
    const bool isElite = type == RoleType::MonsterElite || (type == RoleType::MonsterNormal && role.JobLevel != 1);
    return isElite ? "HPBar_Eilte" : "HPBar_Enemy";
}

void HPBarView::SetWorld(World& world) {
    _world = WorldRef(world);
    // A world without a stage is accepted, but then no spawn is heard and no bar is made.
    if (const Ref<BattleStage>& scene = world.Held<BattleStageLink>().stage) {
        scene->Subscribe<ActorSpawnEvent>(this, [this](const ActorSpawnEvent& event) { OnActorSpawn(event); });
    }
}

void HPBarView::OnActorSpawn(const ActorSpawnEvent& event) const {
    LOG.Info("OnActorSpawn Create HpBar");
    const std::string_view name = GetHpBarAsset(event.combat, event.campType, *event.roleTemplate);
    const std::string location = Utils::ConcatBundlePath("Vfx/Battle/Hp", name, "prefab");
    AssetLoader& loader = _world->Held<BattleStageLink>().stage->Loader();
    // Loaded inactive, so that Init can fill the bar before it first shows.
    const Ref<GameObject> made = loader.LoadTemplateAsleep(location, event.actorObject->GetTransform());
    const auto bar = made->GetComponent<HPBarBehaviour>();
    bar->Init(*event.roleTemplate, event.abilityManager, event.combat.roleType, event.renderData.hpBarOffset);
    // A normal monster's bar is hidden until the monster is hurt, which is when most of a crowd's wake, if ever.
    if (!bar->IsNormalMonster()) made->SetActive(true);
    _world->Attach(event.entity, bar);
}

}  // namespace hx
