/*
 * Bakes and releases the battle tables as one group, driven by a single list of asset types, so
 * both calls cover the same tables. A new asset must stand behind those that its rows refer to,
 * and the table managers have to be loaded before baking.
 */
#include "config/battle/bake.h"

#include "config/battle/alert_template.h"
#include "config/battle/ban_behaviour_template.h"
#include "config/battle/battle_attribute_template.h"
#include "config/battle/buff_template.h"
#include "config/battle/buff_type_template.h"
#include "config/battle/bullet_bounce_split_template.h"
#include "config/battle/execution_animation_template.h"
#include "config/battle/execution_create_bullet_template.h"
#include "config/battle/execution_template.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_effect_template.h"
#include "config/battle/skill_template.h"
#include "config/battle/target_select_template.h"
#include "config/battle/trigger_template.h"

namespace hx {
namespace {

template <class... Assets>
struct AssetOrder {
    // The fold goes from left to right, so an asset can rely on those listed before it being
    // ready.
    static void Init() { (Assets::Instance().Init(), ...); }
    // Goes in the same direction as `Init`. An asset is released before the later ones that point
    // into it, so disposing must not follow those pointers.
    static void Dispose() { (Assets::Instance().Dispose(), ...); }
};

using BattleAssets =
    AssetOrder<RoleTemplateAsset, BattleAttributeTemplateAsset, AlertTemplateAsset, TriggerTemplateAsset,
               TargetSelectTemplateAsset, SkillEffectTemplateAsset, BulletBounceSplitTemplateAsset,
               ExecutionCreateBulletTemplateAsset, ExecutionAnimationTemplateAsset, ExecutionTemplateAsset,
               SkillTemplateAsset, BanBehaviourTemplateAsset, BuffTypeTemplateAsset, BuffTemplateAsset>;

}  // namespace

void BakeBattleTemplates() { BattleAssets::Init(); }

void DisposeBattleTemplates() { BattleAssets::Dispose(); }

}  // namespace hx
