/*
 * Bakes the battle tables once and keeps pointers to the resulting assets, so that systems can
 * reach them through the world. The system's Init fills the container and then prepares the
 * formula expressions and the common vectors; its destructor releases the baked tables.
 */
#include "battle/flow/template_manager_system.h"

#include "battle/data/ecs_helper.h"
#include "battle/data/formula/expression_handler.h"
#include "config/battle/alert_template.h"
#include "config/battle/bake.h"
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

void TemplateContainer::Init() {
    // The flag is set before the bake, so the destructor also cleans up after a bake that threw
    // halfway.
    isInit = true;
    // The bake comes before any pointer is stored, so a pointer found here does not lead to
    // unbaked rows.
    BakeBattleTemplates();
    roleTemplateAsset = &RoleTemplateAsset::Instance();
    battleAttributeTemplateAsset = &BattleAttributeTemplateAsset::Instance();
    alertTemplateAsset = &AlertTemplateAsset::Instance();
    triggerTemplateAsset = &TriggerTemplateAsset::Instance();
    targetSelectTemplateAsset = &TargetSelectTemplateAsset::Instance();
    skillEffectTemplateAsset = &SkillEffectTemplateAsset::Instance();
    bulletBounceSplitTemplateAsset = &BulletBounceSplitTemplateAsset::Instance();
    executionCreateBulletTemplateAsset = &ExecutionCreateBulletTemplateAsset::Instance();
    executionAnimationTemplateAsset = &ExecutionAnimationTemplateAsset::Instance();
    executionTemplateAsset = &ExecutionTemplateAsset::Instance();
    skillTemplateAsset = &SkillTemplateAsset::Instance();
    banBehaviourTemplateAsset = &BanBehaviourTemplateAsset::Instance();
    buffTypeTemplateAsset = &BuffTypeTemplateAsset::Instance();
    buffTemplateAsset = &BuffTemplateAsset::Instance();
}

void TemplateContainer::Dispose() {
    // The reset that follows clears the pointers and `isInit` too, so the destructor does not
    // dispose a second time.
    DisposeBattleTemplates();
    *this = {};
}

TemplateManagerSystem::~TemplateManagerSystem() {
    // A world may be torn down before Init was ever called.
    if (_templateContainer.isInit) _templateContainer.Dispose();
}

// The tables are baked first, so both later steps can already read them.
void TemplateManagerSystem::Init() {
    _templateContainer.Init();
    ExpressionHandler::Initialize();
    ECSHelper::LoadCommonVectors();
}

}  // namespace hx
