/*
 * Rolls drop groups: each row first passes its own chance, then draws one pool entry by weight,
 * then a count. Pity counters in the current player's record feed the weights and are updated by
 * the draw, so a roll has effects beyond its result. A fake drop makes a real roll first and then
 * replaces its results with relics or partners picked for the player.
 */
#include "config/journey/drop_template.h"

#include <algorithm>
#include <cmath>

#include "battle/base/fixed_random.h"
#include "config/collection/battle_item_template.h"
#include "config/collection/item_template.h"
#include "config/journey/drop_detail_template.h"
#include "config/table_player.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace hx {
namespace {

constexpr int SUBSTITUTE_PARTNER_QUALITY = 2;
// The same for each candidate, which keeps the draw even.
constexpr int SUBSTITUTE_WEIGHT = 1000;
constexpr int RELIC_BAG = 1;

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

/// Draws one of equally likely candidates. A null candidate passes its chance on to the next one.
DropItemData DrawSubstitute(const std::vector<const ItemTemplate*>& candidates, FixedRandom& random) {
    if (candidates.empty()) return {};
    const int totalWeight = static_cast<int>(candidates.size()) * SUBSTITUTE_WEIGHT;
    const int draw = random.Next(0, totalWeight, false);
    int runningSum = 0;
    for (const ItemTemplate* item : candidates) {
        runningSum += SUBSTITUTE_WEIGHT;
        // Three candidates give the sums 1000, 2000 and 3000. A draw of 1500 picks the second, or
        // the third if the second is null.
        if (runningSum >= draw && item) return {.itemId = item->Id, .count = 1, .stackSize = 1, .itemType = item->Type};
    }
    throw Error("DropTemplateExt DropError, rand: {0}, weightCount: {1}", draw, totalWeight);
}

bool IsRelic(const ItemTemplate& item) {
    return item.Type == ItemType::InBattleItem && item.BattleItemId > 0 &&
           BattleItemTemplateManager::Instance().Require(item.BattleItemId).Type == BattleItemType::Relic;
}

}  // namespace

void DropTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("DropId", DropId);
    fields("DropProb", DropProb);
    fields("DetailId", DetailId);
}

// Weights are stored as running sums: entries of 100, 300 and 600 give 100, 400 and 1000. A pool
// without entries throws, at load too, since the manager calls this for each row.
void DropTemplateExt::InitDrop(StageDifficulty difficulty) {
    currentDifficulty = difficulty;
    detailList.clear();
    weightList.clear();
    totalWeight = 0;
    for (const DropDetailTemplateExt* entry : DropDetailTemplateManager::Instance().GetDropDetail(DetailId)) {
        const bool hasPity = entry->NoDropAddProb > 0;
        // Set before the difficulty filter, so an entry that is still locked marks the row as
        // well. The flag is not reset by later builds.
        if (entry->hasExpressionProbAddWeight || hasPity) hasDynamicWeight = true;
        if (difficulty < entry->RequireDifficuty) continue;

        const TablePlayer* player = TablePlayer::Current();
        // Without a current player the weights are built with no pity bonus.
        const int pity = hasPity && player ? player->GetNoDropProb(entry->Id) : 0;
        totalWeight = ToInt(static_cast<double>(totalWeight) + entry->Prob + entry->DealExpression(difficulty) + pity);
        detailList.push_back(entry);
        weightList.push_back(totalWeight);
    }
}

DropItemData DropTemplateExt::Drop(FixedRandom& random, StageDifficulty difficulty) {
    // Fixed weights are reused while the difficulty stays the same; dynamic ones must be rebuilt
    // to take in the latest pity counters.
    if (difficulty != currentDifficulty || hasDynamicWeight) InitDrop(difficulty);
    // With DropProb 2500, a draw of 2501 or more yields nothing. Pity counters stay as they are
    // then, as no entry is chosen.
    if (DropProb < random.Next(0, DROP_PROB_ONE_BASE, false)) return {};
    const DropDetailTemplateExt* entry = ChooseEntry(random);
    if (!entry) return {};

    const int count = random.Next(entry->Nums[0], entry->Nums[1], true);
    // Piles round up: 25 items with a StackSize of 10 make 3 piles.
    return {.itemId = entry->ItemId,
            .count = count,
            .stackSize = ToInt(std::ceil(static_cast<float>(count) / static_cast<float>(entry->StackSize))),
            .itemType = ItemTemplateManager::Instance().Require(entry->ItemId).Type};
}

const DropDetailTemplateExt* DropTemplateExt::ChooseEntry(FixedRandom& random) const {
    // A lone entry needs no draw and leaves its pity counter alone. Only its base weight is looked
    // at, so a Prob of 0 blocks it whatever its bonuses.
    if (detailList.size() == 1) return detailList.front()->Prob == 0 ? nullptr : detailList.front();

    const int draw = random.Next(0, totalWeight, false);
    // The first sum above the draw wins. With 100, 400 and 1000, a draw of 99 takes the first
    // entry and 100 the second. An entry of weight 0 repeats the sum before it and is never
    // chosen.
    const auto sum = std::ranges::find_if(weightList, [draw](int runningSum) { return runningSum > draw; });
    if (totalWeight <= 0 || sum == weightList.end()) return nullptr;

    const DropDetailTemplateExt* chosen = detailList[sum - weightList.begin()];
    TablePlayer* player = TablePlayer::Current();
    // Only entries open at this difficulty take part. With a NoDropAddProb of 50, three misses add
    // 150 to the weight, and being chosen clears it.
    for (const DropDetailTemplateExt* entry : detailList) {
        if (entry->NoDropAddProb == 0 || !player) continue;
        if (entry == chosen) {
            player->ClearNoDropProb(entry->Id);
        } else {
            player->AddNoDropProb(entry->Id, entry->NoDropAddProb);
        }
    }
    return chosen;
}

void DropTemplateManager::OnInitFinish() {
    for (Row& row : Rows()) {
        // Matches the initial currentDifficulty, so a first roll at Simple can use these weights
        // without a rebuild.
        row.InitDrop(StageDifficulty::Simple);
        _dropListByDropId[row.DropId].push_back(&row);
    }
}

DropItemList DropTemplateManager::FastDrop(int dropId, FixedRandom& random, StageDifficulty difficulty) {
    const auto group = _dropListByDropId.find(dropId);
    if (group == _dropListByDropId.end()) throw Error("DropTemplateManager Drop Error, dropId: {0} ", dropId);

    DropItemList results;
    for (Row* row : group->second) {
        const DropItemData result = row->Drop(random, difficulty);
        // Stricter than IsEmpty, which needs both to be zero: a count of 0, possible when Nums
        // starts at 0, is left out too.
        if (result.itemId == 0 || result.count == 0) continue;
        if (results.IsFull()) throw Error("Drop group {0} yields more than {1} results", dropId, results.size());
        results.push_back(result);
    }
    return results;
}

std::vector<DropItemData> DropTemplateManager::Drop(int dropId, FixedRandom& random, StageDifficulty difficulty) {
    const DropItemList results = FastDrop(dropId, random, difficulty);
    return {results.begin(), results.end()};
}

std::vector<DropItemData> DropTemplateManager::FakeDrop(int dropId, FixedRandom& random, StageDifficulty difficulty) {
    // Relics are kept distinct within one fake drop, not across several.
    _tempDropItemIds.clear();
    // This roll moves the pity counters even when its results are replaced below.
    const std::vector<DropItemData> rolled = Drop(dropId, random, difficulty);

    std::vector<DropItemData> substitutes;
    while (substitutes.size() < rolled.size()) {
        // The first rolled kind carries on through the substitutes; the kinds of later rolled
        // results are not looked at.
        const DropItemData& previous = substitutes.empty() ? rolled.front() : substitutes.back();
        const DropItemData substitute = FakeDropByItemType(previous.itemType, random);
        // Ends the loop when candidates run out, so three rolled results may become two relics.
        if (substitute.IsEmpty()) break;
        substitutes.push_back(substitute);
    }
    return substitutes.empty() ? rolled : substitutes;
}

DropItemData DropTemplateManager::FakeDropByItemType(ItemType dropItemType, FixedRandom& random) {
    switch (dropItemType) {
        case ItemType::Partner: return FakeDropPartner(random);
        case ItemType::InBattleItem: return FakeDropRelic(random);
        default: return {};
    }
}

DropItemData DropTemplateManager::FakeDropRelic(FixedRandom& random) {
    const TablePlayer* player = TablePlayer::Current();
    const std::vector<int> owned = player ? player->HeldItemIds(RELIC_BAG) : std::vector<int>();
    // A player who holds no relics gets no substitute, and FakeDrop then keeps the plain roll.
    if (owned.empty()) return {};

    std::vector<const ItemTemplate*> candidates;
    for (const ItemTemplate& item : ItemTemplateManager::Instance().Rows()) {
        if (IsRelic(item) && !Contains(owned, item.Id) && !Contains(_tempDropItemIds, item.Id))
            candidates.push_back(&item);
    }
    const DropItemData relic = DrawSubstitute(candidates, random);
    if (!relic.IsEmpty()) _tempDropItemIds.push_back(relic.itemId);
    return relic;
}

DropItemData DropTemplateManager::FakeDropPartner(FixedRandom& random) {
    std::vector<int> roleIds;
    std::vector<const ItemTemplate*> candidates;
    const TablePlayer* player = TablePlayer::Current();
    for (const TablePlayer::Card& card : player ? player->HeldCards() : std::vector<TablePlayer::Card>()) {
        // Each partner counts once, so holding two copies does not double its chance. Unlike
        // relics, the same partner may come up again within one fake drop.
        if (card.quality != SUBSTITUTE_PARTNER_QUALITY || Contains(roleIds, card.configId)) continue;
        roleIds.push_back(card.configId);
        candidates.push_back(ItemTemplateManager::Instance().GetTemplateByRoleId(card.configId));
    }
    return DrawSubstitute(candidates, random);
}

}  // namespace hx
