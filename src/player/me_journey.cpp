/*
 * Keeps the journey side of the player's record: stage entries with their events and difficulty,
 * the weather and affixes, the random generators and the no-drop table. Stage methods look an
 * entry up by configId through GetStage; those that cannot go on without one use RequireStage,
 * which throws, while the others return quietly. SetStage has to run before events or affixes can
 * be saved for a new stage. Methods that do not call Save themselves only change the record in
 * memory.
 */
#include <algorithm>

#include "battle/base/stage_data.h"
#include "config/journey/stage_affix_template.h"
#include "engine/core/error.h"
#include "player/me.h"

namespace hx {
namespace {

// Relies on the bad weathers being numbered without gaps from Rainy to Windy, because the drawn
// number is cast straight back to the enum.
WeatherType DrawBadWeather() {
    constexpr int FIRST = static_cast<int>(WeatherType::Rainy);
    constexpr int LAST = static_cast<int>(WeatherType::Windy);
    return static_cast<WeatherType>(FixedRandom::GetNewRandom().Next(FIRST, LAST, true));
}

}  // namespace

// An entry from an earlier visit is reused, so its difficulty, days and rescue count carry over;
// the event group is replaced and the events start empty.
void Me::SetStage(int stageId, int eventGroupId) {
    const StagePtr played = GetStage(stageId);
    const StagePtr stage = played ? played : std::make_shared<StageInfo>();
    stage->configId = stageId;
    stage->eventGroupId = eventGroupId;
    stage->events = NewList<StageEventPtr>();
    // A reused entry is in the list already. Adding it again would leave two with the same
    // configId, of which GetStage finds only the first.
    if (!played) Player->stages->Add(stage);
}

StagePtr Me::GetStage(int stageId) const {
    if (!Player || !Player->stages) return nullptr;
    const auto found = std::ranges::find(*Player->stages, stageId, &StageInfo::configId);
    return found == Player->stages->end() ? nullptr : *found;
}

StagePtr Me::GetCurStage() const { return Player ? GetStage(Player->currentStageId) : nullptr; }

// The local pointer ends with the call, but the reference stays valid as long as Player->stages
// holds the entry.
StageInfo& Me::RequireStage(int stageId) const {
    const StagePtr stage = GetStage(stageId);
    if (!stage) throw Error("The player has no record of stage {0}", stageId);
    return *stage;
}

SharedList<StageEventPtr> Me::GetCurStageEvents() const { return RequireStage(Player->currentStageId).events; }

void Me::SaveStageEvent(int stageId, int stageEventId, BattleEventType battleType, ShopEventType shopType,
                        int subType) {
    StageInfo& stage = RequireStage(stageId);
    if (!stage.events) stage.events = NewList<StageEventPtr>();
    stage.events->Add(std::make_shared<StageEventInfo>(StageEventInfo{stageEventId, battleType, shopType, subType}));
}

void Me::SetCurrentDay(int days) {
    const StagePtr stage = GetCurStage();
    if (!stage) return;
    stage->currentDays = days;
    Save(true);
}

int Me::SetCurrentStageEventRescueTriggerCount(int count, bool isAdd) {
    const StagePtr stage = GetCurStage();
    if (!stage) return 0;
    // With 2 stored, a count of 3 makes 5 when isAdd is set and 3 when it is not.
    stage->rescueTriggerCount = isAdd ? stage->rescueTriggerCount + count : count;
    Save(true);
    return stage->rescueTriggerCount;
}

void Me::ClearStageAffix() {
    Player->weatherType = WeatherType::Sunny;
    Player->stageAffixIds->Clear();
}

void Me::SaveStageAffix(std::span<const int> affixIds, int curDiff) {
    RequireStage(Player->currentStageId).SetCurrentDifficulty(static_cast<StageDifficulty>(curDiff));
    // Clearing must come before the loop: it resets the weather to Sunny, which would wipe out a
    // weather drawn for an affix.
    ClearStageAffix();
    for (const int affixId : affixIds) {
        const auto& affix = StageAffixTemplateManager::Instance().Require(affixId);
        if (affix.AffixTypeId == StageAffixType::WeatherChange) Player->weatherType = DrawBadWeather();
        Player->stageAffixIds->Add(affixId);
    }
}

void Me::UnlockNextDifficulty() {
    const StagePtr stage = GetCurStage();
    if (!stage) return;
    stage->SetUnlockDifficulty(static_cast<StageDifficulty>(static_cast<int>(stage->UnlockDifficulty()) + 1));
    // Read back from the stage, so that the current difficulty matches what the setter stored.
    stage->SetCurrentDifficulty(stage->UnlockDifficulty());
    Save(true);
}

void Me::SaveFormationName(const FormationItemInfo& formationItemInfo) {
    Player->lastFormationName = formationItemInfo.itemInfoName;
}

// Refills the generators in place, so all three must exist already. Battle, shop and drops have
// one each, so draws in one do not shift the sequence of another.
void Me::GenerateNewRandomSeed() {
    *Player->BattleRandom = FixedRandom::GetNewRandom();
    *Player->ShopRandom = FixedRandom::GetNewRandom();
    *Player->DropRandom = FixedRandom::GetNewRandom();
    ClearAllNoDropProb();
}

void Me::ClearAllNoDropProb() { Player->NoDropProb.emplace(); }

// Throws while there is no table, so ClearAllNoDropProb has to run first. An unknown id starts at
// 0: adding 5 twice gives 10.
void Me::AddNoDropProb(int dropDetailId, int prob) { Player->NoDropProb.value()[dropDetailId] += prob; }

void Me::ClearNoDropProb(int dropDetailId) { Player->NoDropProb.value()[dropDetailId] = 0; }

// Unlike the two methods above, reading needs no table and never creates an entry; what is missing
// counts as 0.
int Me::GetNoDropProb(int dropDetailId) const {
    if (!Player || !Player->NoDropProb) return 0;
    const auto found = Player->NoDropProb->find(dropDetailId);
    return found == Player->NoDropProb->end() ? 0 : found->second;
}

}  // namespace hx
