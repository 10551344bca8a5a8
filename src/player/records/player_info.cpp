/*
 * Answers questions about the saved player and keeps a few counters. The hero's role, skills and
 * attributes are not stored: each call works them out from the pieces in the `weapon` and `armor`
 * slots, so a change of equipment shows at the next call. The slots, lists and backpacks are read
 * without a null test, so `Me::InitData` must have run first.
 */
#include "player/records/player_info.h"

#include <algorithm>

#include "app/util/time_utils.h"
#include "battle/base/attributes/battle_attribute_container.h"
#include "battle/base/battle_define.h"
#include "config/battle/battle_attribute_template.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_template.h"
#include "config/collection/equip_skill_template.h"
#include "config/collection/equip_template.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "player/records/battle_statistics.h"
#include "player/save/saved_field_traits.h"

namespace hx {
namespace {

/// The tutorial's hint counts on a lineup of this size, whatever the tables allow.
constexpr int HINTED_LINEUP_SIZE = 6;
// The hero's attributes are read at this level whatever `PlayerInfo::level` holds.
constexpr int HERO_ATTRIBUTE_LEVEL = 1;

// The slot must hold a piece, since its `configId` is the key of the row.
const auto& EquipRow(const SharedProperty<EquipmentPtr>& slot) {
    return EquipTemplateManager::Instance().Require(slot->Value()->configId);
}

// Stage 3 at difficulty 1 becomes "3_1". Writing and reading both build their key here, so the two
// cannot drift apart.
std::string PlayTimesKey(int stageId, int difficulty) { return Format("{0}_{1}", stageId, difficulty); }

// Adds to `changed` without clearing it, so that calls for several pieces gather into one set.
void OverlayExtraAttributes(int equipSkillId, BattleAttributeContainer& container, std::set<AttributeType>& changed) {
    for (const auto& extra : EquipSkillTemplateManager::Instance().Require(equipSkillId).ExAttributes) {
        const AttributeType type = BattleAttributeTemplateManager::Instance().GetAttributeType(extra.Attribute);
        container.Overlay(type, static_cast<float>(extra.Num));
        changed.insert(type);
    }
}

}  // namespace

// The quoted names are the keys of the save file. They have to stay as spelled,
// `backpckDropEquipments` included, or values under the old key are no longer found.
void PlayerInfo::Describe(Fields& fields) {
    fields("id", id)("firstLoginDateTimeMilliSeconds", firstLoginDateTimeMilliSeconds);
    fields("currentAvatarId", currentAvatarId)("currentCardId", currentCardId)("currentItemId", currentItemId);
    fields("totalGameTime", totalGameTime)("totalBattleTime", totalBattleTime);
    fields("level", level)("coin", coin)("currency", currency);
    fields("scissor", scissor)("scissorTotalDropped", scissorTotalDropped);
    fields("energy", energy)("energyFreeRecoverTimes", energyFreeRecoverTimes);
    fields("weapon", weapon)("armor", armor)("partnerGroups", partnerGroups)("backpackWeapons", backpackWeapons);
    fields("exp", exp)("dropCoin", dropCoin);
    fields("backpackRemains", backpackRemains)("backpackConsumables", backpackConsumables);
    fields("backpckDropEquipments", backpckDropEquipments)("avatars", avatars)("cards", cards);
    fields("hasProgress", hasProgress)("currentStageId", currentStageId)("stageIdUnlocked", stageIdUnlocked);
    fields("stages", stages)("completedStageEventIds", completedStageEventIds);
    fields("stagePlayTimesWithDifficulty", stagePlayTimesWithDifficulty);
    fields("SingleTriggerStageIds", SingleTriggerStageIds);
    fields("lineupIndex", lineupIndex)("lineups", lineups)("lastFormationName", lastFormationName);
    fields("shopEvents", shopEvents)("shopRefreshCount", shopRefreshCount);
    fields("RecoverEnergyFullDateTime", RecoverEnergyFullDateTime);
    fields("RecoverEnergyNextDateTime", RecoverEnergyNextDateTime);
    fields("recoverEnergyLastUseSupplyTime", recoverEnergyLastUseSupplyTime);
    fields("weatherType", weatherType)("stageAffixIds", stageAffixIds);
    fields("isAudioOn", isAudioOn)("isMusicOn", isMusicOn)("language", language);
    fields("tutorialToCompleteIds", tutorialToCompleteIds);
    fields("lastBattleStatistics", lastBattleStatistics)("boxViewedIds", boxViewedIds);
    fields("BattleRandom", BattleRandom)("ShopRandom", ShopRandom)("DropRandom", DropRandom);
    fields("NoDropProb", NoDropProb)("isSurveyRewardState", isSurveyRewardState);
}

// The path runs from the worn weapon to its table row, to that row's `SubType`, and from there to
// a role. A weapon type without an entry in the map throws rather than falling back to some role.
int PlayerInfo::GetBattleActorTemplateId() const {
    const auto& roles = BattleDefine::WeaponTypeToPlayerTemplateId;
    const auto found = roles.find(static_cast<WeaponType>(GetWeaponType()));
    if (found == roles.end()) throw Error("No hero role wields weapon type {0}", GetWeaponType());
    return found->second;
}

int PlayerInfo::GetWeaponType() const { return static_cast<int>(EquipRow(weapon).SubType); }

int PlayerInfo::GetArmorType() const { return static_cast<int>(EquipRow(armor).DefFeatures); }

std::vector<int> PlayerInfo::GetSkills() const {
    // This is a copy, so the ids appended below do not end up in the role table.
    std::vector<int> ids = RoleTemplateManager::Instance().Require(GetBattleActorTemplateId()).SkillUniqueIds;
    for (const EquipmentPtr& piece : {weapon->Value(), armor->Value()}) {
        if (piece->skillId != 0) ids.push_back(piece->skillId);
    }
    return ids;
}

// Skills are matched by `SkillId`, which the levels of one skill share, while the lists hold
// unique ids. If the hero has a skill at level 1 and the extras bring it at levels 3 and 2, level
// 3 takes the place of level 1 and level 2 is dropped.
std::vector<int> PlayerInfo::GetPlayerAllSkills(std::span<const int> extraSkills) const {
    auto& rows = SkillTemplateManager::Instance();
    std::vector<int> ids = GetSkills();
    for (const int extraId : extraSkills) {
        const auto& extra = rows.Require(extraId);
        if (extra.SkillType == SkillType::MeleeAttack || extra.SkillType == SkillType::RangedAttack) continue;

        // Searches the list as merged so far, so two extras of the same skill also end up as one
        // entry.
        const auto known = std::ranges::find_if(ids, [&](int id) { return rows.Require(id).SkillId == extra.SkillId; });
        if (known == ids.end()) {
            ids.push_back(extraId);
        } else if (rows.Require(*known).Level < extra.Level) {
            *known = extraId;
        }
    }
    return ids;
}

// Starts from one fixed role, not from the one that the weapon selects, then lays the rolled
// attributes and the table's extra attributes over it. The caller's set is emptied first, so it
// describes this call alone.
BattleAttributeContainer PlayerInfo::RecalculateAttribute(std::set<AttributeType>& dirtyAttribute) const {
    dirtyAttribute.clear();
    auto container =
        BattleAttributeContainer::GetDefaultAttributeContainer(BattleDefine::ROLEID_YANG, HERO_ATTRIBUTE_LEVEL);
    for (const EquipmentPtr& piece : {weapon->Value(), armor->Value()}) {
        container.Overlay(piece->battleAttribute);
        dirtyAttribute.insert(piece->battleAttribute.attributeType);
    }
    // The extras hang on the equipment row's `EquipSkillId`, not on the `skillId` rolled for the
    // piece, so all pieces of one row bring the same ones.
    OverlayExtraAttributes(EquipRow(weapon).EquipSkillId, container, dirtyAttribute);
    OverlayExtraAttributes(EquipRow(armor).EquipSkillId, container, dirtyAttribute);
    return container;
}

int PlayerInfo::GetGroupLevel(int groupId) const {
    const auto group = std::ranges::find(*partnerGroups, groupId, &GroupInfo::configId);
    return group == partnerGroups->end() ? 0 : (*group)->level;
}

// Only the backpack's list changes: `belongTo` and the `cardItems` of a card that carries the
// relic are left alone.
void PlayerInfo::RemoveBackpackRelics(ItemPtr itemInfo) { backpackRemains->items->Remove(itemInfo); }

// Partners outside the lineup do not count. Lineup cards with 3 and 2 relics give false; an empty
// lineup gives true.
bool PlayerInfo::IsFullRelics() const {
    return std::ranges::none_of(
        *cards, [](const CardPtr& card) { return card->isLineup && card->cardItems->Count() < CardInfo::MAX_RELICS; });
}

bool PlayerInfo::HasRelicsNoEquipped() const {
    return std::ranges::any_of(*backpackRemains->items, [](const ItemPtr& relic) { return relic->belongTo == 0; });
}

// Counts backpack entries and ignores each entry's own `count`, so one entry with a count of 2 is
// still one relic here.
bool PlayerInfo::HasEnoughRelicsNoEquipped(int relicsId, int count) const {
    const auto isFreeMatch = [&](const ItemPtr& relic) { return relic->configId == relicsId && relic->belongTo == 0; };
    return std::ranges::count_if(*backpackRemains->items, isFreeMatch) >= count;
}

// Compares totals: with 4 living and 3 placed partners the answer is true, with 8 living and 6
// placed it is false.
bool PlayerInfo::HasPartnerNotEquipped() const {
    const auto alive = std::ranges::count_if(*cards, [](const CardPtr& card) { return card->currentHp > 0; });
    const auto placed = std::ranges::count_if(*cards, &CardInfo::isLineup);
    return placed < alive && placed < HINTED_LINEUP_SIZE;
}

bool PlayerInfo::HasCompletedStage(int stageId, int difficulty) const {
    return completedStageEventIds.value().contains(GetCompleteStageIdKey(stageId, difficulty));
}

bool PlayerInfo::HasTutorialStepToComplete(int step) const {
    return std::ranges::count(tutorialToCompleteIds.value(), step) > 0;
}

void PlayerInfo::AddPlayTimesWithDifficulty(int stageId, int difficulty) {
    // `operator[]` creates a missing entry with 0, so the first play is stored as 1.
    ++stagePlayTimesWithDifficulty.value()[PlayTimesKey(stageId, difficulty)];
}

// Uses `find` because asking must not add an entry to the saved map.
int PlayerInfo::GetPlayTimesWithDifficulty(int stageId, int difficulty) const {
    const auto found = stagePlayTimesWithDifficulty.value().find(PlayTimesKey(stageId, difficulty));
    return found == stagePlayTimesWithDifficulty->end() ? 0 : found->second;
}

void PlayerInfo::SaveRandomSeedProgress() {
    BattleRandom->SaveProgress();
    ShopRandom->SaveProgress();
    DropRandom->SaveProgress();
}

// The count and the time belong together: without the time, `ResetFreeEnergyRecoveryTimes` would
// never clear the count.
void PlayerInfo::UseFreeEnergyRecovery() {
    ++energyFreeRecoverTimes;
    recoverEnergyLastUseSupplyTime = TimeUtils::CurDateTime();
}

// `UseFreeEnergyRecovery` does not call this, so the count runs on from earlier days until someone
// does. Repeated calls are harmless: once the time is cleared, the first test returns at once.
void PlayerInfo::ResetFreeEnergyRecoveryTimes() {
    if (!recoverEnergyLastUseSupplyTime || !TimeUtils::IsNextDay(*recoverEnergyLastUseSupplyTime)) return;
    energyFreeRecoverTimes = 0;
    recoverEnergyLastUseSupplyTime.reset();
}

}  // namespace hx
