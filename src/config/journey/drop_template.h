#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/config_single.h"
#include "config/journey/drop_item_data.h"
#include "config/journey/journey_enums.h"

namespace hx {

class FixedRandom;
struct DropDetailTemplateExt;

/// One chance of a drop group to yield an entry of a pool.
struct DropTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "dropsConfig";

    int Id = 0;
    /// The group.
    int DropId = 0;
    /// Out of `DROP_PROB_ONE_BASE`.
    int DropProb = 0;
    /// The pool.
    int DetailId = 0;

    void Describe(Fields& fields) override;
};

struct DropTemplateExt : DropTemplate {
    static constexpr int DROP_PROB_ONE_BASE = 10000;

    /// The entries of the pool that can drop at `currentDifficulty`, and the running sums of their weights.
    std::vector<const DropDetailTemplateExt*> detailList;
    std::vector<int> weightList;
    int totalWeight = 0;
    StageDifficulty currentDifficulty = StageDifficulty::Simple;
    /// A formula or a pity bonus can change the weights between two rolls.
    bool hasDynamicWeight = false;

    /// Builds the candidates for a difficulty.
    void InitDrop(StageDifficulty difficulty);

    /// Rolls the row, which may change the player's pity counters. The result is empty when nothing drops.
    DropItemData Drop(FixedRandom& random, StageDifficulty difficulty);

private:
    const DropDetailTemplateExt* ChooseEntry(FixedRandom& random) const;
};

/// Rolls drop groups: every reward of the game names one.
class DropTemplateManager : public ConfigSingleExtend<DropTemplateManager, DropTemplateExt> {
public:
    static constexpr std::string_view NAME = "DropTemplateManager";
    static int GetId(const Row& row) { return row.Id; }

    /// Rolls each row of the group in file order. Results for the same item are not merged.
    DropItemList FastDrop(int dropId, FixedRandom& random, StageDifficulty difficulty);
    std::vector<DropItemData> Drop(int dropId, FixedRandom& random, StageDifficulty difficulty);

    /// Rolls the group, then swaps the results for ones that suit the player's collection, all of the first result's
    /// kind. Gives the plain roll when there is no such substitute.
    std::vector<DropItemData> FakeDrop(int dropId, FixedRandom& random, StageDifficulty difficulty);

    /// One substitute of a kind; empty for kinds other than partners and battle items.
    DropItemData FakeDropByItemType(ItemType dropItemType, FixedRandom& random);

    /// A relic that the player lacks and that the current fake drop has not handed out yet.
    DropItemData FakeDropRelic(FixedRandom& random);

    /// Another card of one of the player's quality-2 partners.
    DropItemData FakeDropPartner(FixedRandom& random);

private:
    void OnInitFinish() override;

    std::unordered_map<int, std::vector<Row*>> _dropListByDropId;
    std::vector<int> _tempDropItemIds;
};

}  // namespace hx
