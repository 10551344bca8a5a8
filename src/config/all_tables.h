/*
 * Gathers the config tables and fixes the one order in which their managers are loaded and reset.
 * The list of manager types expands at compile time into a row of static calls, so a new table
 * needs its header here and a place in the list. The place matters when a table reads another
 * while it loads, as it must then stand behind that one. A lookup made later, such as
 * `ArmorDefenseTemplateExt::Title` asking for its text, puts no demand on the order. The battle
 * assets are baked from these managers, so loading comes before `BakeBattleTemplates`.
 */
#pragma once

#include "config/battle/ai_template.h"
#include "config/battle/alert_template.h"
#include "config/battle/armor_defense_template.h"
#include "config/battle/ban_behaviour_template.h"
#include "config/battle/battle_attribute_template.h"
#include "config/battle/buff_template.h"
#include "config/battle/buff_type_template.h"
#include "config/battle/bullet_bounce_split_template.h"
#include "config/battle/dam_restrain_template.h"
#include "config/battle/execution_animation_template.h"
#include "config/battle/execution_create_bullet_template.h"
#include "config/battle/execution_template.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_effect_template.h"
#include "config/battle/skill_template.h"
#include "config/battle/target_select_template.h"
#include "config/battle/trigger_template.h"
#include "config/collection/battle_item_template.h"
#include "config/collection/equip_attribute_template.h"
#include "config/collection/equip_skill_template.h"
#include "config/collection/equip_template.h"
#include "config/collection/group_template.h"
#include "config/collection/hero_level_template.h"
#include "config/collection/item_template.h"
#include "config/collection/relics_template.h"
#include "config/collection/role_update_prices_template.h"
#include "config/constant_template.h"
#include "config/journey/battle_event_template.h"
#include "config/journey/bonfire_event_template.h"
#include "config/journey/dialogue_template.h"
#include "config/journey/drop_detail_template.h"
#include "config/journey/drop_template.h"
#include "config/journey/event_type_template.h"
#include "config/journey/explore_event_template.h"
#include "config/journey/shop_event_template.h"
#include "config/journey/stage_affix_template.h"
#include "config/journey/stage_event_template.h"
#include "config/journey/stage_template.h"
#include "config/language_template.h"

namespace hx {

/// Table managers in the order in which they are built.
template <class... Managers>
struct TableOrder {
    // The comma fold runs from left to right, and one manager finishes before the next begins:
    // `TableOrder<A, B>` calls `A::Load()` and then `B::Load()`. If one of them throws, those
    // behind it are not loaded, while those before it stay loaded.
    static void Load() { (Managers::Load(), ...); }
    // Runs in the same direction as loading, not in reverse. An earlier table is already reset
    // when a later one has its turn, so a manager must not reach back to it here.
    static void Reset() { (Managers::Reset(), ...); }
};

/// Every table of the game. Hero levels and relics look up attributes while they are read, and drops their pools.
using AllTables =
    TableOrder<ConstantTemplateManager, LanguageTemplateManager, ItemTemplateManager, EquipTemplateManager,
               EquipAttributeTemplateManager, EquipSkillTemplateManager, BanBehaviourTemplateManager,
               BattleAttributeTemplateManager, HeroLevelTemplateManager, DropDetailTemplateManager, DropTemplateManager,
               AITemplateManager, AlertTemplateManager, BulletBounceSplitTemplateManager, TargetSelectTemplateManager,
               BuffTypeTemplateManager, BuffTemplateManager, TriggerTemplateManager, SkillTemplateManager,
               ExecutionAnimationTemplateManager, ExecutionCreateBulletTemplateManager, ExecutionTemplateManager,
               SkillEffectTemplateManager, ArmorDefenseTemplateManager, DamResTrainTemplateManager,
               GroupTemplateManager, RoleTemplateManager, RoleUpdatePricesTemplateManager, RelicsTemplateManager,
               DialogueTemplateManager, StageTemplateManager, StageEventTemplateManager, BattleEventTemplateManager,
               ShopEventTemplateManager, ExploreEventTemplateManager, BonfireEventTemplateManager,
               EventTypeTemplateManager, StageAffixTemplateManager, BattleItemTemplateManager>;

}  // namespace hx
