/*
 * Ties the columns of the constant row to their field numbers and hands the row's values to the
 * game as floats ready for use. Each getter reads through `Template()` at the moment of the call
 * and keeps no copy, so it throws until the table is loaded and follows a reload at once. The
 * camera getters share one lookup by ring count, and the range getters share one squaring step.
 */
#include "config/constant_template.h"

#include <algorithm>

#include "config/hex_rings.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"

namespace hx {
namespace {

/// Past the table's end, the last size. A save's seats are its own, and one may lie farther out than any lineup that
/// the game builds: its day still opens, framed as widely as the table allows.
float SizeForRings(const std::vector<double>& sizes, int rings) {
    // With an empty list `last` would be -1, and `std::clamp` is undefined when its upper bound
    // lies below its lower one.
    if (sizes.empty()) throw Error("The constant table has no camera sizes");
    const int last = static_cast<int>(sizes.size()) - 1;
    // With three sizes `last` is 2: 1 ring takes `sizes[1]`, 5 rings take `sizes[2]`, and a
    // negative count takes `sizes[0]`.
    return static_cast<float>(sizes[std::clamp(rings, 0, last)]);
}

// Multiplies as double and narrows once, at the end. The sign is lost, so -3 gives 9 just as 3
// does, while 0 stays 0.
float Squared(double range) { return static_cast<float>(range * range); }

}  // namespace

void ConstantTemplate::QuestionnaireRewards_::Describe(Fields& fields) {
    fields("ItemID", ItemID);
    fields("Num", Num);
}

// A column's place here is its field number: `ActionPowerRecoverSpeed` is 1, `Linetest` is 2,
// `ITEM_EXP` is 3. Removing or moving a line shifts the number of the columns after it, and
// existing table files would then be read into the wrong members. A column that nobody reads still
// has to hold its place.
void ConstantTemplate::Describe(Fields& fields) {
    fields("ActionPowerRecoverSpeed", ActionPowerRecoverSpeed);
    fields("Linetest", Linetest);
    fields("ITEM_EXP", ITEM_EXP);
    fields("ITEM_FRUIT", ITEM_FRUIT);
    fields("ITEM_COIN", ITEM_COIN);
    fields("ITEM_SCISSOR", ITEM_SCISSOR);
    fields("MaxBattlePartners", MaxBattlePartners);
    fields("BattleStartPowerPercent", BattleStartPowerPercent);
    fields("DefaultWeapon", DefaultWeapon);
    fields("DefaultArmor", DefaultArmor);
    fields("DefaultWearWeapon", DefaultWearWeapon);
    fields("DefaultWearArmor", DefaultWearArmor);
    fields("StandardMoveSpeed", StandardMoveSpeed);
    fields("StageCoins", StageCoins);
    fields("MaxBattlePlayerSkillCount", MaxBattlePlayerSkillCount);
    fields("PassiveSkillUtil", PassiveSkillUtil);
    fields("PowerLimit", PowerLimit);
    fields("PowerExceedLimit", PowerExceedLimit);
    fields("PowerRecoverTime", PowerRecoverTime);
    fields("PowerAdRecoverNum", PowerAdRecoverNum);
    fields("PowerAdRecoverMaxTimes", PowerAdRecoverMaxTimes);
    fields("Rescue_ProbTimesGroups", Rescue_ProbTimesGroups);
    fields("Rescue_RoleGroups", Rescue_RoleGroups);
    fields("Rescue_HpRoleNums", Rescue_HpRoleNums);
    fields("Rescue_MaxHpA", Rescue_MaxHpA);
    fields("Rescue_MinHpA", Rescue_MinHpA);
    fields("Rescue_MaxHpB", Rescue_MaxHpB);
    fields("Rescue_MinHpB", Rescue_MinHpB);
    fields("Rescue_BasicHP", Rescue_BasicHP);
    fields("Rescue_CD", Rescue_CD);
    fields("Rescue_Damage", Rescue_Damage);
    fields("Rescue_Price", Rescue_Price);
    fields("Rescue_False_stageEventIDs", Rescue_False_stageEventIDs);
    fields("Rescue_False_RoleGroups", Rescue_False_RoleGroups);
    fields("Rescue_False_Hps", Rescue_False_Hps);
    fields("ShopEvent_Merchant_RefPricess", ShopEvent_Merchant_RefPricess);
    fields("ShopEvent_Witch_RefPricess", ShopEvent_Witch_RefPricess);
    fields("ShopEvent_Recruit_RefPricess", ShopEvent_Recruit_RefPricess);
    fields("Partner_RoleGroups", Partner_RoleGroups);
    fields("Dialogue_Wait_Time", Dialogue_Wait_Time);
    fields("BattleCameraFOV", BattleCameraFOV);
    fields("BattleCameraRotationX", BattleCameraRotationX);
    fields("BattleCameraHeight", BattleCameraHeight);
    fields("BattleCameraHeightMax", BattleCameraHeightMax);
    fields("BattleCameraHeightMin", BattleCameraHeightMin);
    fields("BattleCameraOrthographicSizess", BattleCameraOrthographicSizess);
    fields("FormationCameraOrthographicSizess", FormationCameraOrthographicSizess);
    fields("BattleMaxDuration", BattleMaxDuration);
    fields("BattlePlayerSearchEnemyRange", BattlePlayerSearchEnemyRange);
    fields("BattleFriendSearchEnemyRange", BattleFriendSearchEnemyRange);
    fields("BattleFriendLeashRange", BattleFriendLeashRange);
    fields("BattleFriendReturnRange", BattleFriendReturnRange);
    fields("BattleFollowSpacing", BattleFollowSpacing);
    fields("BattleBeatBackFriction", BattleBeatBackFriction);
    fields("CurrencyToCoin", CurrencyToCoin);
    fields("ReviveCeremonyCosts", ReviveCeremonyCosts);
    fields("CurrencyToCoinLimit", CurrencyToCoinLimit);
    fields("LoadingTipsCount", LoadingTipsCount);
    fields("RescuePartnerSpeed", RescuePartnerSpeed);
    // Each element is read through its own `Describe`, with field numbers that start again at 1.
    fields("QuestionnaireRewardss", QuestionnaireRewardss);
    // `RequireWholeConstants` takes this last column as the sign that the row was not cut short. A
    // column added below it would take over that role, and the check would have to name it.
    fields("EquipColorByQualitys", EquipColorByQualitys);
}

// `friendCount` leaves out the hero, whose own cell is ring 0. No friends need 0 rings and take
// the first size, 1 to 6 need one ring, 7 to 18 need two.
float ConstantTemplateManager::GetBattleCameraOrthographicSize(int friendCount) {
    return SizeForRings(Template().BattleCameraOrthographicSizess, HexRingsToSeat(friendCount));
}

// Takes the ring count as it is, so a caller that has a number of units must convert it with
// `HexRingsToSeat` first.
float ConstantTemplateManager::GetFormationCameraOrthographicSizeByRings(int rings) {
    return SizeForRings(Template().FormationCameraOrthographicSizess, rings);
}

float ConstantTemplateManager::ActionPowerRecoverSpeed() {
    return static_cast<float>(Template().ActionPowerRecoverSpeed);
}

float ConstantTemplateManager::FriendSearchEnemyRangeSQ() { return Squared(Template().BattleFriendSearchEnemyRange); }

// A bound of 0 survives the squaring, so callers can still test the result for 0.
float ConstantTemplateManager::FriendLeashRangeSQ() { return Squared(Template().BattleFriendLeashRange); }

float ConstantTemplateManager::FriendReturnRangeSQ() { return Squared(Template().BattleFriendReturnRange); }

float ConstantTemplateManager::BattleFollowSpacing() {
    const double spacing = Template().BattleFollowSpacing;
    // 0 is also what the member holds when the file lacks the column; used as a share, it would
    // put each partner's place on the hero. A negative value counts as 1 too, while 0.5 is kept.
    return spacing > 0 ? static_cast<float>(spacing) : 1;
}

float ConstantTemplateManager::PlayerSearchEnemyRangeSQ() { return Squared(Template().BattlePlayerSearchEnemyRange); }

float ConstantTemplateManager::RescuePartnerSpeed() { return static_cast<float>(Template().RescuePartnerSpeed); }

}  // namespace hx
