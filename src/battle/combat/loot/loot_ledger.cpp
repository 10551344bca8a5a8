/*
 * Rolls drops and counts what a fight has yielded. Rolls go through AddByDropId, which uses up the
 * limits, while booking goes through AddDropItem, which sends an item to the experience counter or
 * the item map, or opens it as a package. An opened package rolls again and books each result by
 * the same path. The scissor and coin totals are worked out from the maps on request, so no
 * separate total has to be kept in step.
 */
#include "battle/combat/loot/loot_ledger.h"

#include "app/base/logging/log_manager.h"
#include "battle/combat/actions/health.h"
#include "battle/data/battle_hud.h"
#include "battle/data/battle_random.h"
#include "config/collection/item_template.h"
#include "config/constant_template.h"
#include "config/journey/drop_template.h"
#include "engine/ecs/world.h"
#include "player/me.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<LootLedger>();

// Stores the first item of an id whole. Later ones add to its count and stack size and replace its
// type; nothing else in the entry changes.
void Merge(LootLedger::Items& items, const DropItemData& item) {
    const auto [entry, isNew] = items.try_emplace(item.itemId, item);
    if (isNew) return;
    DropItemData& total = entry->second;
    total.count = AddClamped(total.count, item.count);
    total.stackSize = AddClamped(total.stackSize, item.stackSize);
    total.itemType = item.itemType;
}

/// Raises the count of an item that is there, and stores a new one whole.
void AddCount(LootLedger::Items& items, const DropItemData& item) {
    const auto [entry, isNew] = items.try_emplace(item.itemId, item);
    if (!isNew) entry->second.count = AddClamped(entry->second.count, item.count);
}

int CountOf(const LootLedger::Items& items, int itemId) {
    const auto entry = items.find(itemId);
    return entry == items.end() ? 0 : entry->second.count;
}

// Results go back through AddDropItem, so a package found in a package is opened in turn.
void OpenCurrencyPackage(World& world, LootLedger& ledger, int dropId) {
    for (const DropItemData& item : ledger.AddByDropId(world, dropId, ledger.difficulty))
        ledger.AddDropItem(world, item);
}

void OpenRelicPackage(World& world, LootLedger& ledger, int dropId) {
    const DropItemList relics = ledger.AddByDropId(world, dropId, ledger.difficulty);
    // Written before the ids, so that the flat list can be split again: two plain relics 7 and 9
    // append 2, 7, 9, and an empty roll appends a lone 0.
    ledger.relicsFormPackage.push_back(static_cast<int>(relics.size()));
    for (const DropItemData& relic : relics) {
        ledger.AddDropItem(world, relic);
        ledger.relicsFormPackage.push_back(relic.itemId);
    }
}

}  // namespace

// Every field left out here returns to its default. That includes the drop limits and event drop
// ids, so SetEventDropId has to come after a reset, not before it.
void LootLedger::Reset() { *this = {.difficulty = difficulty}; }

void LootLedger::AddItem(const DropItemData& item) { Merge(dropItems, item); }

void LootLedger::AddPreDropItem(const DropItemData& item) { Merge(preDropItems, item); }

void LootLedger::AddExp(int exp) { ExpAddThisFrame = AddClamped(ExpAddThisFrame, exp); }

void LootLedger::AddCurrency(int count) {
    AddCount(dropItems, {.itemId = ConstantTemplateManager::Template().ITEM_FRUIT, .count = count});
}

void LootLedger::AddDropItem(World& world, const DropItemData& item) {
    const ItemTemplateExt& row = ItemTemplateManager::Instance().Require(item.itemId);
    if (row.Type == ItemType::PackageCurrency) {
        // Each package is a roll of its own, so a count of 3 can use up three rolls of a limited
        // drop id.
        for (int opened = 0; opened < item.count; ++opened) OpenCurrencyPackage(world, *this, row.DropId);
    } else if (row.Type == ItemType::PackageRelics) {
        for (int opened = 0; opened < item.count; ++opened) OpenRelicPackage(world, *this, row.DropId);
        if (const Ref<BattleHud>& hud = world.Held<BattleHudLink>().hud) hud->PlayTreasureBoxAnimation();
    } else if (item.itemId == ConstantTemplateManager::Template().ITEM_EXP) {
        // Experience stays out of the item map; it waits in the counter until DropSystem applies
        // it.
        AddExp(item.count);
    } else {
        AddItem(item);
    }
}

DropItemList LootLedger::AddByDropId(World& world, int dropId, StageDifficulty rollDifficulty) {
    if (const auto limit = dropLimits.find(dropId); limit != dropLimits.end()) {
        // An id without an entry is unlimited. With a limit of 2, two rolls pass and each later
        // one gives an empty list. The entry stays at 0, since erasing it would lift the limit.
        if (limit->second == 0) return {};
        --limit->second;
    }
    return DropTemplateManager::Instance().FastDrop(dropId, DropRandom(world), rollDifficulty);
}

DropItemList LootLedger::AddByDropIds(World& world, std::span<const int> dropIds, StageDifficulty rollDifficulty) {
    DropItemList all;
    for (const int dropId : dropIds) {
        for (const DropItemData& item : AddByDropId(world, dropId, rollDifficulty)) {
            // The remaining ids are still rolled when the list is full, so their limits go down as
            // well.
            if (all.IsFull()) {
                if (LOG.IsErrorEnabled())
                    LOG.ErrorFormat("Drop {0} yields more than a list can hold; item {1} is lost", dropId, item.itemId);
            } else {
                all.push_back(item);
            }
        }
    }
    return all;
}

DropItemList LootLedger::PreDropEventItem(World& world, StageDifficulty rollDifficulty) {
    std::vector<int> dropIds{firstDropId, eventDropId};
    // An id of 0 stands for no drop and must not be rolled.
    std::erase(dropIds, 0);
    return AddByDropIds(world, dropIds, rollDifficulty);
}

void LootLedger::BookMissedEventItems(World& world, StageDifficulty rollDifficulty) {
    // Reads the old flag and sets it in one step, so a second call books nothing.
    if (std::exchange(hasDropedEventItem, true)) return;
    for (const DropItemData& item : PreDropEventItem(world, rollDifficulty)) AddDropItem(world, item);
}

int LootLedger::GetScissorCount() const { return CountOf(dropItems, ConstantTemplateManager::Template().ITEM_SCISSOR); }

int LootLedger::GetTotalEarnedScissorCount() const {
    return AddClamped(GetScissorCount(), Me::Instance().Player->scissor->Value());
}

// Spending is recorded apart from the stock: with 1 dropped, 2 brought and 1 consumed, 2 are
// available.
int LootLedger::GetAvailableScissorCount() const { return GetTotalEarnedScissorCount() - consumedScissor; }

// Raises the counter only when a scissor is available; a false result leaves the ledger unchanged.
bool LootLedger::TryConsumeScissor() {
    if (GetAvailableScissorCount() <= 0) return false;
    ++consumedScissor;
    return true;
}

// Includes the coins in preDropItems, whatever the outcome of the fight.
int LootLedger::GetDropCoinCount() const {
    const int fruit = ConstantTemplateManager::Template().ITEM_FRUIT;
    return AddClamped(CountOf(dropItems, fruit), CountOf(preDropItems, fruit));
}

LootLedger::Items LootLedger::GetFormattedDropItem(bool isWin) const {
    // Works on a copy, so the ledger can be asked again. With 3 of an item booked and 2 more in
    // preDropItems, a win shows 5 and a loss 3.
    Items items = dropItems;
    if (isWin) {
        for (const auto& entry : preDropItems) AddCount(items, entry.second);
    }
    return items;
}

}  // namespace hx
