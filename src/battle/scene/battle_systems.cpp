/*
 * Makes the battle world's records and fills its frame with systems. LinkBattleWorld comes before
 * the tables load, and AddBattleSystems calls it again before it adds anything. The frame goes
 * from tables and navigation through input, rules, arrivals, animation and clearing to settlement.
 * Systems run in the order in which they are added, so moving a line changes what its system sees.
 */
#include "battle/scene/battle_systems.h"

#include "battle/base/armor_tables.h"
#include "battle/base/battle_world.h"
#include "battle/combat/abilities/ability_system.h"
#include "battle/combat/actions/action_system.h"
#include "battle/combat/alerts/alert_check_system.h"
#include "battle/combat/brain/ai_system.h"
#include "battle/combat/brain/unit_brain_system.h"
#include "battle/combat/buffs/attribute_system.h"
#include "battle/combat/buffs/buff_system.h"
#include "battle/combat/bullets/bullet_move_system.h"
#include "battle/combat/bullets/entity_cache_system.h"
#include "battle/combat/death/beat_back_system.h"
#include "battle/combat/death/death_system.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/combat/recycling/auto_destroy_system.h"
#include "battle/combat/rescue/rescue_system.h"
#include "battle/combat/skills/execution_system.h"
#include "battle/combat/weather_system.h"
#include "battle/data/battle_hud.h"
#include "battle/data/battle_random.h"
#include "battle/data/battle_stage.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/battle_outcome.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/battle_sounds.h"
#include "battle/data/records/battle_weather.h"
#include "battle/data/records/health_marks.h"
#include "battle/data/records/hero_experience.h"
#include "battle/data/records/input_releases.h"
#include "battle/data/records/level_up_lock.h"
#include "battle/data/records/power_bar.h"
#include "battle/data/records/skills/global_action_point_system.h"
#include "battle/data/records/spawn_inst_ids.h"
#include "battle/flow/commands/battle_controls.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/commands/input_system.h"
#include "battle/flow/power_system.h"
#include "battle/flow/settlement/settlement_system.h"
#include "battle/flow/spawning/summon_death_check_system.h"
#include "battle/flow/template_manager_system.h"
#include "battle/flow/time_system.h"
#include "battle/flow/waves/in_game_event_trigger_system.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/presentation/bone_position_reader_system.h"
#include "battle/presentation/effects/battle_audio.h"
#include "battle/presentation/effects/battle_sound_system.h"
#include "battle/presentation/effects/linked_effect_system.h"
#include "battle/presentation/markers/unit_pos_hint_system.h"
#include "battle/presentation/recycling/recycle_system.h"
#include "battle/presentation/scenery/dynamic_order_system.h"
#include "battle/presentation/scenery/tree_system.h"
#include "battle/presentation/spawning/spawn_system.h"
#include "battle/presentation/units/hp_warning_system.h"
#include "battle/presentation/units/unit_animation_system.h"
#include "battle/presentation/units/update_hp_bar_system.h"
#include "battle/presentation/upkeep/active_system.h"
#include "battle/presentation/upkeep/clear_system.h"
#include "battle/presentation/upkeep/position_follow_system.h"
#include "battle/presentation/upkeep/visible_update_system.h"
#include "battle/scene/developer_stage.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "engine/navigation/navigation_system.h"
#include "player/records/battle_statistics.h"

namespace hx {
namespace {

// The clock is in this group so that it has run before the rules and the upkeep count by it;
// VisibleUpdateSystem, for one, takes its deltaTime later in the same frame.
void AddInputSystems(SystemGroup& group) {
    group.Add<InputSystem>();
    group.Add<BonePositionReaderSystem>();
    group.Add<TimeSystem>();
    group.Add<PowerSystem>();
    group.Add<CommandSystem>();
    group.Add<EntityCacheSystem>();
}

// Skills, buffs and bullets all queue their flows before the action system resolves them.
void AddRuleSystems(SystemGroup& group) {
    group.Add<AISystem>();
    group.Add<BeatBackSystem>();
    group.Add<UnitBrainSystem>();
    group.Add<AbilitySystem>();
    group.Add<ExecutionSystem>();
    group.Add<BuffSystem>();
    group.Add<AttributeSystem>();
    group.Add<DropSystem>();
    group.Add<WeatherSystem>();
    group.Add<BulletMoveSystem>();
    group.Add<ActionSystem>();
    group.Add<GlobalActionPointSystem>();
}

// Runs between the rules and ClearSystem, so the flags that hold for one frame are still set when
// these systems look at them.
void AddAnimationSystems(SystemGroup& group) {
    group.Add<BattleSoundSystem>();
    group.Add<HpWarningSystem>();
    group.Add<UnitPosHintSystem>();
    group.Add<UnitAnimationSystem>();
}

// Spawning precedes the last three: a summon learns its summoner there, and a request is built before it can end.
void AddClearSystems(SystemGroup& group) {
    // Goes first in the group: the systems after it find the one-frame flags already cleared,
    // while the input, rule and animation groups could still read them.
    group.Add<ClearSystem>();
    group.Add<VisibleUpdateSystem>();
    group.Add<TreeSystem>();
    group.Add<DynamicOrderSystem>();
    group.Add<ActiveSystem>();
    group.Add<AlertCheckSystem>();
    group.Add<AutoDestroySystem>();
    // Runs after the rule group, BulletMoveSystem included, so a follower takes the place that its
    // target has reached in this frame, not in the last.
    group.Add<PositionFollowSystem>();
    group.Add<LinkedEffectSystem>();
    group.Add<SpawnSystem>();
    group.Add<SummonDeathCheckSystem>();
    group.Add<DeathSystem>();
    group.Add<RecycleSystem>();
}

// Calls Held once for each type, from left to right, and drops the results; the point is that the
// records exist afterwards.
template <class... Records>
void Hold(World& world) {
    (world.Held<Records>(), ...);
}

}  // namespace

void LinkBattleWorld(World& world) {
    BattleWorldLink::Link(world);
    // A new record that systems read while they walk entities belongs in this list. Left out, it
    // would be made at its first use.
    Hold<BattlePhase, BattleClockRequests, PowerBarStatus, BattleOutcome, InputReleases, BattleWeather, HeroExperience,
         ArmorTables, SpawnInstIds, LevelUpLock, BattleStageLink, BattleStageCameraLink, BattleStageHudLink,
         BattleLineupLink, DeveloperStageLink, BattleHudLink, BattleStatisticsLink, BattleControls, HealthMarks,
         BattleSounds, BattleAudio, BattleRolls>(world);
    // The tables fill the game's armour as they load, and a world beside it fights by the same.
    if (World& game = BattleWorldLink::Game(); &game != &world) world.Held<ArmorTables>() = game.Held<ArmorTables>();
}

void AddBattleSystems(World& world) {
    // Repeats the call made before the tables loaded. Records that already exist keep their
    // contents, as Held returns them; in a world beside the game's, the armour is copied once
    // more, now with the tables loaded.
    LinkBattleWorld(world);
    SystemGroup& frame = world.Simulation();
    frame.Add<TemplateManagerSystem>();
    frame.Add<NavigationSystem>();
    // Add returns the new group, which the helper then fills. A group's place in the frame is set
    // by these lines, and the order inside it by the helper.
    AddInputSystems(frame.Add<InputSystemGroup>());
    AddRuleSystems(frame.Add<BattleSystemGroup>());
    // The units that these two bring in get their bodies later in this frame, before any rule meets them.
    frame.Add<InGameEventTriggerSystem>();
    frame.Add<RescueSystem>();
    AddAnimationSystems(frame.Add<AnimationSystemGroup>());
    AddClearSystems(frame.Add<ClearSystemGroup>());
    // Settlement comes after clearing, so it judges the fight with this frame's spawns, deaths and
    // recycling done.
    frame.Add<SettlementSystemGroup>().Add<SettlementSystem>();
    // The one battle system that is added outside the simulation group.
    world.LateSimulation().Add<UpdateHpBarSystem>();
}

}  // namespace hx
