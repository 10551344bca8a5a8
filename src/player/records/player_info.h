#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/weather/weather_type.h"
#include "battle/base/fixed_random.h"
#include "config/language_type.h"
#include "engine/core/date_time.h"
#include "player/records/backpack_info.h"
#include "player/records/card_info.h"
#include "player/records/equipment_info.h"
#include "player/records/group_info.h"
#include "player/records/lineup_info.h"
#include "player/records/stage_info.h"

namespace hx {

class BattleStatistics;

/// A day event that was completed (x) and the difficulty it was completed at (y).
struct CompletedStageKey {
    void Describe(Fields& fields) { fields("x", x)("y", y); }
    auto operator<=>(const CompletedStageKey&) const = default;

    int x = 0;
    int y = 0;
};

/// Everything that is saved about the player. Member names are the save file's, spelling and all.
///
/// A member that the file lacks is null or empty until `Me::InitData` fills it. After that only `level`, `shopEvents`,
/// `lastFormationName`, `lastBattleStatistics` and the three times can be absent.
struct PlayerInfo {
    void Describe(Fields& fields);

    /// The hero's role, which follows from the worn weapon.
    int GetBattleActorTemplateId() const;
    int GetWeaponType() const;
    int GetArmorType() const;
    /// Unique ids of the hero role's skills, then of the equipment's.
    std::vector<int> GetSkills() const;
    /// `GetSkills` with `extraSkills` merged in: the higher level of a skill wins, and extra attacks are left out.
    std::vector<int> GetPlayerAllSkills(std::span<const int> extraSkills) const;
    /// The hero's attributes with the worn equipment; `dirtyAttribute` receives the types that the equipment changed.
    BattleAttributeContainer RecalculateAttribute(std::set<AttributeType>& dirtyAttribute) const;

    /// 0 for a group that the player lacks.
    int GetGroupLevel(int groupId) const;
    void RemoveBackpackRelics(ItemPtr itemInfo);
    /// No partner in the lineup has room for another relic.
    bool IsFullRelics() const;
    bool HasRelicsNoEquipped() const;
    bool HasEnoughRelicsNoEquipped(int relicsId, int count) const;
    /// A living partner waits outside a lineup that has room.
    bool HasPartnerNotEquipped() const;

    /// `stageId` is the id of a day event, not of a stage.
    bool HasCompletedStage(int stageId, int difficulty) const;
    static CompletedStageKey GetCompleteStageIdKey(int stageId, int difficulty) { return {stageId, difficulty}; }
    bool HasTutorialStepToComplete(int step) const;
    void AddPlayTimesWithDifficulty(int stageId, int difficulty);
    int GetPlayTimesWithDifficulty(int stageId, int difficulty) const;
    void AddGameTime(float time) { totalGameTime += time; }
    void AddBattleTime(float time) { totalBattleTime += time; }

    /// Makes the three generators come back to their present positions at the next start.
    void SaveRandomSeedProgress();
    void UseFreeEnergyRecovery();
    /// Forgets the free supplies of earlier days.
    void ResetFreeEnergyRecoveryTimes();

    std::string id;
    int64_t firstLoginDateTimeMilliSeconds = 0;
    int64_t currentAvatarId = 0;
    int64_t currentCardId = 0;
    int64_t currentItemId = 0;
    /// Seconds.
    double totalGameTime = 0;
    double totalBattleTime = 0;

    SharedProperty<int> level;
    /// Permanent money.
    SharedProperty<int> coin;
    /// Money of the current journey.
    SharedProperty<int> currency;
    SharedProperty<int> scissor;
    SharedProperty<int> scissorTotalDropped;
    SharedProperty<int> energy;
    /// Free supplies taken on the day of the last one.
    int energyFreeRecoverTimes = 0;

    SharedProperty<EquipmentPtr> weapon;
    SharedProperty<EquipmentPtr> armor;
    SharedList<GroupPtr> partnerGroups;
    /// Equipment owned for good.
    std::shared_ptr<BackpackInfo<EquipmentInfo>> backpackWeapons;

    SharedProperty<float> exp;
    /// Coins picked up on this journey, paid out when it is settled.
    SharedProperty<int> dropCoin;
    /// Relics of this journey, free and carried.
    std::shared_ptr<BackpackInfo<ItemInfo>> backpackRemains;
    std::shared_ptr<BackpackInfo<ItemInfo>> backpackConsumables;
    /// Equipment found on this journey, kept apart until it is settled.
    std::shared_ptr<BackpackInfo<EquipmentInfo>> backpckDropEquipments;
    /// Holds the one hero card.
    SharedList<CardPtr> avatars;
    /// The partners of this journey.
    SharedList<CardPtr> cards;

    /// A journey can be continued.
    bool hasProgress = false;
    int currentStageId = 0;
    int stageIdUnlocked = 0;
    SharedList<StagePtr> stages;
    std::optional<std::set<CompletedStageKey>> completedStageEventIds;
    /// Keyed "stage_difficulty".
    std::optional<std::map<std::string, int>> stagePlayTimesWithDifficulty;
    /// Day events whose one-time gift was taken on this journey.
    std::optional<std::set<int>> SingleTriggerStageIds;

    int lineupIndex = 0;
    std::optional<std::vector<LineupPtr>> lineups;
    std::optional<std::string> lastFormationName;

    /// What the shops offer: "group|offer|P0" while open, "group|offer|P1" once bought. Null before the first shop.
    SharedList<std::string> shopEvents;
    /// Refreshes bought since the last fight.
    int shopRefreshCount = 0;

    /// When energy will be back at its limit, and when its next point comes; both empty while nothing recovers.
    std::optional<DateTime> RecoverEnergyFullDateTime;
    std::optional<DateTime> RecoverEnergyNextDateTime;
    std::optional<DateTime> recoverEnergyLastUseSupplyTime;

    WeatherType weatherType = WeatherType::Sunny;
    SharedList<int> stageAffixIds;

    bool isAudioOn = true;
    bool isMusicOn = true;
    LanguageType language = LanguageType::None;
    /// The pending tutorial steps, in their order of priority.
    std::optional<std::vector<int>> tutorialToCompleteIds;
    std::shared_ptr<BattleStatistics> lastBattleStatistics;
    /// For each size of reward box, whether it has been shown.
    std::optional<std::array<bool, 3>> boxViewedIds;

    std::shared_ptr<FixedRandom> BattleRandom;
    std::shared_ptr<FixedRandom> ShopRandom;
    std::shared_ptr<FixedRandom> DropRandom;
    /// Extra weight that each drop detail has gathered by not dropping.
    std::optional<std::map<int, int>> NoDropProb;

    /// The questionnaire: 0 not answered, 2 answered, 1 reward taken.
    int isSurveyRewardState = 0;
};

}  // namespace hx
