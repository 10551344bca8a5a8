#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/base/attributes/battle_attribute_container.h"
#include "battle/data/records/unit.h"
#include "config/battle/template_asset.h"

namespace hx {

struct AttributeComponent;
struct BuffTemplateData;
struct SkillTemplateData;

/// The caster as it was when an action began. Formulas read their "self" values here.
struct ActionCapture {
    BattleAttributeContainer attributeContainer;
    int hp = 0;
    int shieldPoint = 0;
    int EarnedMaxShieldPoint = 0;
};

/// One action on its way from a skill, bullet or buff to its target. Each carrier has its own copy.
struct ActionFlow {
    std::int64_t ownerInstId = 0;
    int triggerFromSkillId = 0;
    int triggerFromBuffId = 0;

    Entity ownerEntity;
    Entity skillEntity;
    Entity bulletEntity;
    Entity buffEntity;
    Entity targetEntity;
    /// For a flow that an action point started: the event's other party, and the unit that took its damage.
    Entity actionPointOtherEntity;
    Entity damageTargetEntity;
    /// The unit that some target selections mark.
    Entity specialEntity;
    Vec3 targetPosition{0};
    Vec3 targetDir{0};

    SkillType skillType{};
    int skillLevel = 0;
    UnitCampType ownerCampType = UnitCampType::Blue;
    int alertId = 0;
    AlertType alertType{};

    DamageType damageType{};
    bool damageIsCrit = false;
    /// The damage or cure being worked out, or last applied.
    int finalNum = 0;
    /// How much of the last damage the shield took.
    int shieldCustom = 0;
    /// Critical chance added by effects.
    float critFlowNum = 0;
    bool blockDeath = false;
    int buffStackCount = 0;

    Quat effectRotation{0, 0, 0, 0};
    float inheritScaleInWorld = 1;
    ActionCapture capture;
    int ownerBehaviourBit = 0;
    IdList effectIds;
    IdList buffUniqueIds;

    bool canSplatter = false;
    bool isSplatter = false;
    bool canSplit = false;
    bool isSplit = false;
    bool canBounce = false;
    bool isBounce = false;
    bool canPenetration = false;
    bool canTriggerAttackActionPoint = true;
    bool isBulletMountSkill = false;
    /// Lightning that the rain has spread does not spread again.
    bool isSpeardWithLightingDamageRainy = false;

    bool isAttack() const { return isMeleeAttack() || isRangedAttack(); }
    bool isMeleeAttack() const { return skillType == SkillType::MeleeAttack; }
    bool isRangedAttack() const { return skillType == SkillType::RangedAttack; }

    void LoadEffects(const SkillTemplateData& skillTemplateData);
    void LoadEffects(const BuffTemplateData& buffTemplateData);
    void LoadEffects(const IdList& effects, const IdList& buffs);
    void LoadCapture(const AttributeComponent& attributeComponent);

    /// Takes over what a hook may change: the number, the critical chance and whether a death is blocked.
    void CopyOverride(const ActionFlow& actionFlowOther);
};

/// The flows that wait on an entity until the action system resolves them.
struct ActionFlowComponent {
    std::vector<ActionFlow> actionFlows;

    void Load(const ActionFlow& actionFlow) { actionFlows.push_back(actionFlow); }
    void Load(std::span<const ActionFlow> actions) {
        actionFlows.insert(actionFlows.end(), actions.begin(), actions.end());
    }
};

}  // namespace hx
