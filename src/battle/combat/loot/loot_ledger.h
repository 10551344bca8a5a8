#pragma once

#include <map>
#include <span>
#include <vector>

#include "config/journey/drop_item_data.h"
#include "config/journey/journey_enums.h"

namespace hx {

class World;

/// Everything the player has gained in a fight, until the battle scene pays it out. Rolling and booking are apart: a
/// monster's loot is rolled when it dies, and booked when each pile reaches the hero.
struct LootLedger {
    using Items = std::map<int, DropItemData>;

    /// Experience not yet applied to the hero.
    int ExpAddThisFrame = 0;
    Items dropItems;

    /// Counted only if the fight is won.
    Items preDropItems;

    /// The rolls left to each limited drop id.
    std::map<int, int> dropLimits;

    /// For each opened relic package, its number of items followed by their ids.
    std::vector<int> relicsFormPackage;
    int consumedScissor = 0;
    int levelUpThisGame = 0;
    int eventDropId = 0;

    /// 0 when the day's event has been cleared before.
    int firstDropId = 0;
    bool hasDropedEventItem = false;

    /// What packages roll with.
    StageDifficulty difficulty{};

    /// Empties the ledger; `difficulty` stays.
    void Reset();

    void AddItem(const DropItemData& item);
    void AddPreDropItem(const DropItemData& item);
    void AddExp(int exp);
    void AddCurrency(int count);

    /// Books a drop that has arrived, opening it if it is a package.
    void AddDropItem(World& world, const DropItemData& item);

    /// These roll, using up drop limits, and book nothing. Results beyond the list's capacity are logged and lost.
    DropItemList AddByDropId(World& world, int dropId, StageDifficulty rollDifficulty);
    DropItemList AddByDropIds(World& world, std::span<const int> dropIds, StageDifficulty rollDifficulty);
    DropItemList PreDropEventItem(World& world, StageDifficulty rollDifficulty);

    /// Rolls and books the day's event drops, unless a corpse has scattered them. For a win that left no such corpse.
    void BookMissedEventItems(World& world, StageDifficulty rollDifficulty);

    int GetScissorCount() const;

    /// Those dropped in this fight and those the player brought.
    int GetTotalEarnedScissorCount() const;
    int GetAvailableScissorCount() const;
    bool TryConsumeScissor();

    int GetDropCoinCount() const;
    Items GetFormattedDropItem(bool isWin) const;
    std::vector<int> GetRelicsPackage() const { return relicsFormPackage; }
};

}  // namespace hx
