/*
 * Turns a partner card into another role, paid for either with further copies of the same card or
 * with a relic it carries. The role template names the kind of price and its condition, and
 * EvolutionCard picks the path from that. Both paths check the price before they change anything,
 * so a refusal leaves the cards and relics as they were. The card keeps its id and object
 * throughout, so lineup entries, which are found by id, still match it.
 */
#include <algorithm>

#include "battle/base/battle_define.h"
#include "config/battle/role_template.h"
#include "config/collection/battle_item_template.h"
#include "config/collection/item_template.h"
#include "engine/core/error.h"
#include "engine/scene/random.h"
#include "player/me.h"
#include "player/player_prompts.h"

namespace hx {
namespace {

/// A role that finds a relic as it comes into being.
constexpr int RELIC_FINDER_ROLE = BattleDefine::ROLEID_XUNLU_KEXUEJIA;

// What condition means depends on kind: the group size for EVOLUTION_GROUP, the item id of the
// relic to use up for EVOLUTION_SUPER.
struct EvolutionNeeds {
    int kind;
    int condition;
};

// Throws on an incomplete entry or a group size below 1. Later code relies on this when it divides
// by the group size.
EvolutionNeeds NeedsOf(const RoleTemplateExt& role) {
    const std::vector<int>& needs = role.EvolutionNeeds;
    if (needs.size() < 2 || (needs[0] == Me::EVOLUTION_GROUP && needs[1] < 1)) {
        throw Error("Role {0} has no valid EvolutionNeeds", role.RoleId);
    }
    return {needs[0], needs[1]};
}

bool CanEverEvolve(const RoleTemplateExt* role) { return role && !role->EvolutionNeeds.empty(); }

// Of several equal relics the last in the card's list is chosen; null if it carries none.
ItemPtr FindLastRelic(const CardInfo& card, int itemId) {
    ItemPtr last;
    for (const ItemPtr& relic : *card.cardItems) {
        if (relic->configId == itemId) last = relic;
    }
    return last;
}

bool IsRelic(const ItemTemplateExt& item) {
    if (item.Type != ItemType::InBattleItem || item.BattleItemId <= 0) return false;
    return BattleItemTemplateManager::Instance().Require(item.BattleItemId).Type == BattleItemType::Relic;
}

}  // namespace

bool Me::IsCardCanEvolution(CardPtr cardInfo, const RoleTemplateExt* role, int& evolutionType,
                            int& evolutionCondition) const {
    // Cleared first so that the caller never reads stale values. Once the needs are known, both
    // are filled in even if the answer is false.
    evolutionType = 0;
    evolutionCondition = 0;
    if (!CanEverEvolve(role)) return false;

    const EvolutionNeeds needs = NeedsOf(*role);
    evolutionType = needs.kind;
    evolutionCondition = needs.condition;
    if (needs.kind == EVOLUTION_SUPER) return cardInfo && FindLastRelic(*cardInfo, needs.condition);
    // The count includes the card that would evolve, so a condition of 3 needs 3 owned.
    return needs.kind == EVOLUTION_GROUP && HasEnoughCardWithId(role->RoleId, needs.condition);
}

// Tells whether one more copy would complete a group. For a group of 3, owning 2 or more is
// enough; with baseConditionMultiple it has to be 2, 5, 8 and so on, one short of a full group.
bool Me::IsCardCanEvolution(const RoleTemplateExt* role, bool baseConditionMultiple) const {
    if (!CanEverEvolve(role) || role->EvolutionNeeds[0] != EVOLUTION_GROUP) return false;

    const int groupSize = NeedsOf(*role).condition;
    const int owned = GetCardSameConfigIdCount(role->RoleId);
    return baseConditionMultiple ? owned % groupSize == groupSize - 1 : owned >= groupSize - 1;
}

// Searches the partners alone, so a hero's id is refused.
int Me::EvolutionCard(int64_t id, int evolutionConfigId) {
    const CardPtr card = FindById(*Player->cards, id);
    if (!card) return EVOLUTION_REFUSED;

    const EvolutionNeeds needs = NeedsOf(RoleTemplateManager::Instance().Require(card->configId));
    if (needs.kind != EVOLUTION_GROUP) return SuperEvolutionCard(card, evolutionConfigId, needs.condition);
    return EatGroupEvolution(card, evolutionConfigId, needs.condition) ? EVOLUTION_DONE : EVOLUTION_REFUSED;
}

bool Me::EatGroupEvolution(CardPtr pendingEvolutionCardInfo, int evolutionConfigId, int condition) {
    const CardPtr& card = pendingEvolutionCardInfo;
    const int oldRole = card->configId;
    // The evolving card is itself one of the group: a condition of 3 absorbs 2 others.
    const int needed = condition - 1;

    // The copies are collected before any removal, both to leave the list alone while it is being
    // read and to be able to refuse without changes.
    std::vector<CardPtr> absorbed;
    for (const CardPtr& other : *Player->cards) {
        if (std::ssize(absorbed) < needed && other != card && other->configId == oldRole) absorbed.push_back(other);
    }
    if (std::ssize(absorbed) < needed) {
        PlayerPrompts::Toast("ui_toast_evolution_failure");
        return false;
    }

    BecomeRole(card, evolutionConfigId);
    for (const CardPtr& other : absorbed) RemoveCard(other, false);
    // The removed cards live on in absorbed, which still gives access to the relics they carried.
    // Refreshing waits until the last removal is done.
    for (const CardPtr& other : absorbed) RefreshRelics(*other);
    Save();

    RefreshRelics(*card);
    // The number of owned cards has changed for the old role and the new one, so both groups are
    // refreshed.
    RefreshCardsOfRole(oldRole, card.get());
    RefreshCardsOfRole(card->configId, card.get());
    return true;
}

int Me::SuperEvolutionCard(CardPtr pendingEvolutionCardInfo, int evolutionConfigId, int condition) {
    const CardPtr& card = pendingEvolutionCardInfo;
    const ItemPtr usedUp = FindLastRelic(*card, condition);
    if (!usedUp) {
        PlayerPrompts::Toast("ui_toast_evolution_super_failure");
        return EVOLUTION_REFUSED;
    }

    BecomeRole(card, evolutionConfigId);
    card->cardItems->Remove(usedUp);
    // The relic is held in two places, the card and the backpack, and has to leave both.
    Player->RemoveBackpackRelics(GetItem(usedUp->id, ItemInfo::TYPE_RELIC));

    const int foundItemId = evolutionConfigId == RELIC_FINDER_ROLE ? GetRandomRelicItemId() : 0;
    if (foundItemId > 0) {
        // AddItem puts the relic in the bag and marks the card as owner, but the card's own list
        // must be filled here. The result is not null because GetRandomRelicItemId picks from
        // in-battle items.
        const ItemPtr found = AddItem(&ItemTemplateManager::Instance().Require(foundItemId), 1, card->id);
        found->isDrop = true;
        card->cardItems->Add(found);
    }
    RefreshRelics(*card);
    Save();
    return foundItemId > 0 ? EVOLUTION_DONE_WITH_RELIC : EVOLUTION_DONE;
}

// The list of relic ids is built on first use and kept for later calls. Returns 0 if the templates
// hold no relic. The draw relies on Range leaving out its upper bound.
int Me::GetRandomRelicItemId() {
    if (_itemRelicIdList.empty()) {
        for (const ItemTemplateExt& item : ItemTemplateManager::Instance().Rows()) {
            if (IsRelic(item)) _itemRelicIdList.push_back(item.Id);
        }
    }
    if (_itemRelicIdList.empty()) return 0;
    return _itemRelicIdList[Random::Range(0, static_cast<int>(_itemRelicIdList.size()))];
}

void Me::BecomeRole(const CardPtr& card, int roleId) {
    const auto& role = RoleTemplateManager::Instance().Require(roleId);
    card->configId = role.RoleId;
    card->UpdateBaseProperties(role);
    UpdateCardPackItemInfo(*Player->cards, card);
    card->ResetSkill();
}

}  // namespace hx
