#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config_single.h"

namespace hx {

/// The tuning values of the game: a table with a single row.
struct ConstantTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "constantConfig";

    struct QuestionnaireRewards_ : IGeneratorObject {
        int ItemID = 0;
        int Num = 0;

        void Describe(Fields& fields) override;
    };

    /// Points of the battle power bar per second.
    double ActionPowerRecoverSpeed = 0;
    std::string Linetest;
    int ITEM_EXP = 0;
    /// The money of a journey.
    int ITEM_FRUIT = 0;
    int ITEM_COIN = 0;
    int ITEM_SCISSOR = 0;
    int MaxBattlePartners = 0;
    double BattleStartPowerPercent = 0;
    int DefaultWeapon = 0;
    int DefaultArmor = 0;
    int DefaultWearWeapon = 0;
    int DefaultWearArmor = 0;
    /// The move speed at which the walk animation plays at its own pace.
    double StandardMoveSpeed = 0;
    int StageCoins = 0;
    int MaxBattlePlayerSkillCount = 0;
    /// The hero level below which a level-up offers passive skills only.
    int PassiveSkillUtil = 0;
    /// This and the other `Power` columns are about the energy that a journey's days cost, not the battle power bar.
    int PowerLimit = 0;
    int PowerExceedLimit = 0;
    int PowerRecoverTime = 0;
    int PowerAdRecoverNum = 0;
    int PowerAdRecoverMaxTimes = 0;
    std::vector<int> Rescue_ProbTimesGroups;
    std::vector<int> Rescue_RoleGroups;
    std::vector<int> Rescue_HpRoleNums;
    int Rescue_MaxHpA = 0;
    int Rescue_MinHpA = 0;
    int Rescue_MaxHpB = 0;
    int Rescue_MinHpB = 0;
    int Rescue_BasicHP = 0;
    int Rescue_CD = 0;
    int Rescue_Damage = 0;
    int Rescue_Price = 0;
    std::vector<int> Rescue_False_stageEventIDs;
    std::vector<int> Rescue_False_RoleGroups;
    std::vector<int> Rescue_False_Hps;
    std::vector<int> ShopEvent_Merchant_RefPricess;
    std::vector<int> ShopEvent_Witch_RefPricess;
    std::vector<int> ShopEvent_Recruit_RefPricess;
    std::vector<int> Partner_RoleGroups;
    double Dialogue_Wait_Time = 0;
    double BattleCameraFOV = 0;
    double BattleCameraRotationX = 0;
    double BattleCameraHeight = 0;
    double BattleCameraHeightMax = 0;
    double BattleCameraHeightMin = 0;
    /// Both by the number of formation rings.
    std::vector<double> BattleCameraOrthographicSizess;
    std::vector<double> FormationCameraOrthographicSizess;
    double BattleMaxDuration = 0;
    double BattlePlayerSearchEnemyRange = 0;
    double BattleFriendSearchEnemyRange = 0;
    /// How far from the hero a partner's enemy may stand for the partner to go after it unbidden; 0 sets no bound.
    double BattleFriendLeashRange = 0;
    /// How far from its place beside the hero a partner may stand with nothing to fight before it walks back.
    double BattleFriendReturnRange = 0;
    /// The share of its offset from the hero on the lineup that a partner keeps in a fight; 0 counts as 1.
    double BattleFollowSpacing = 0;
    double BattleBeatBackFriction = 0;
    double CurrencyToCoin = 0;
    /// By card quality, from 1.
    std::vector<int> ReviveCeremonyCosts;
    int CurrencyToCoinLimit = 0;
    int LoadingTipsCount = 0;
    double RescuePartnerSpeed = 0;
    std::vector<QuestionnaireRewards_> QuestionnaireRewardss;
    std::vector<std::string> EquipColorByQualitys;

    void Describe(Fields& fields) override;
};

class ConstantTemplateManager : public ConfigConstExtend<ConstantTemplateManager, ConstantTemplate> {
public:
    static constexpr std::string_view NAME = "ConstantTemplateManager";

    static ConstantTemplate& Template() { return Instance().GetItemTemplate(); }

    /// A formation with more rings than the table has sizes gets the last size.
    static float GetBattleCameraOrthographicSize(int friendCount);
    static float GetFormationCameraOrthographicSizeByRings(int rings);

    static float ActionPowerRecoverSpeed();
    static float FriendSearchEnemyRangeSQ();
    static float PlayerSearchEnemyRangeSQ();
    /// Squared, as the brains compare them; 0 where the table sets no bound.
    static float FriendLeashRangeSQ();
    static float FriendReturnRangeSQ();
    static float BattleFollowSpacing();
    static float RescuePartnerSpeed();
};

}  // namespace hx
