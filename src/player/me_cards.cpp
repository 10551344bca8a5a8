/*
 * Keeps the player's two card lists, partners and heroes, and carries out the changes to them. The
 * card id itself tells which list a card belongs to, so a lookup first derives the type from the
 * id and then searches that list. A new card is built from a role template and stored, and
 * partners of the same role are then refreshed. Removing a partner also frees its relics and its
 * lineup places.
 */
#include <algorithm>

#include "config/battle/role_template.h"
#include "engine/core/error.h"
#include "player/local_id_generate.h"
#include "player/me.h"

namespace hx {
namespace {

const Int2 NEWCOMER_SEAT{-3, -3};

}  // namespace

// The type comes from the remainder of the id and no list is searched, so an id that no card holds
// still gets an answer.
int Me::GetCardType(int64_t cardId) {
    const bool isPartner = cardId % LocalIDGenerate::PlayerCardID < LocalIDGenerate::PlayerAvatarID;
    return isPartner ? CardInfo::TYPE_PARTNER : CardInfo::TYPE_HERO;
}

// cardType is set before the search, so the caller gets it even if no card is found.
CardPtr Me::GetCard(int64_t id, int& cardType) const {
    cardType = GetCardType(id);
    return FindById(CardsOfType(cardType), id);
}

// The passed type is ignored because the id decides. Id 0 means no card and gives null even with
// throwException set; RemoveItem2Card relies on this for an item without an owner.
CardPtr Me::GetCard(int64_t id, int /*cardType*/, bool throwException) const {
    if (id == 0) return nullptr;
    int actualType = 0;
    CardPtr card = GetCard(id, actualType);
    if (!card && throwException) throw Error("找不到这个卡牌 id: {0}, cardType: {1}", id, actualType);
    return card;
}

ObservableList<CardPtr>& Me::CardsOfType(int cardType) const {
    return cardType == CardInfo::TYPE_PARTNER ? *Player->cards : *Player->avatars;
}

SharedList<CardPtr> Me::GetCards() const { return Player->cards; }

// Gives an empty list while there is no player or card list, whereas the lookups nearby need a
// loaded player.
std::vector<TablePlayer::Card> Me::HeldCards() const {
    std::vector<Card> cards;
    if (!Player || !Player->cards) return cards;
    for (const auto& card : *Player->cards) cards.push_back({card->configId, card->quality});
    return cards;
}

SharedList<CardPtr> Me::GetPlayerHeroes() const { return Player->avatars; }

CardPtr Me::GetPlayerHero() const {
    return Player->avatars && Player->avatars->Count() > 0 ? (*Player->avatars)[0] : nullptr;
}

CardPtr Me::GetPlayerHero(int64_t uid) const { return FindById(*Player->avatars, uid); }

// Counts partners; a hero with the same configId is not included.
int Me::GetCardSameConfigIdCount(int configId) const {
    return static_cast<int>(std::ranges::count(*Player->cards, configId, &CardInfo::configId));
}

// Higher qualities count too: with qualities 1, 3 and 4, asking for 2 cards of quality 3 succeeds.
bool Me::HasEnoughCardWithQuality(int quality, int count) const {
    const auto isGoodEnough = [quality](const CardPtr& card) { return card->quality >= quality; };
    return std::ranges::count_if(*Player->cards, isGoodEnough) >= count;
}

bool Me::HasEnoughCardWithGroup(int groupId, int count) const {
    const auto groupOf = [](const CardPtr& card) {
        return RoleTemplateManager::Instance().Require(card->configId).GroupId;
    };
    return std::ranges::count(*Player->cards, groupId, groupOf) >= count;
}

bool Me::HasEnoughCardWithId(int templateId, int count) const { return GetCardSameConfigIdCount(templateId) >= count; }

void Me::UpdateBaseProperties(CardInfo& info, const RoleTemplateExt& role) { info.UpdateBaseProperties(role); }

CardPtr Me::SetBaseProperties(CardPtr info, const RoleTemplateExt& role) {
    info->UpdateBaseProperties(role);
    info->TakeSkills(role);
    return info;
}

CardPtr Me::NewCard(int64_t id, const RoleTemplateExt& role) {
    auto card = std::make_shared<CardInfo>();
    card->id = id;
    card->configId = role.RoleId;
    return SetBaseProperties(card, role);
}

// Adds one card whatever count says, and returns its id, or 0 without a role. The id has to be
// generated first, since GetCardType reads from it which list receives the card.
int64_t Me::AddCardItem(const RoleTemplateExt* role, int /*count*/, bool autoLineup, float setHpProportion) {
    if (!role) return 0;

    const bool isHero = role->Type == RoleType::Player;
    const int64_t id = isHero ? LocalIDGenerate::GeneratePlayerAvatarID() : LocalIDGenerate::GeneratePlayerCardID();
    const CardPtr card = NewCard(id, *role);
    // A proportion of -1 or less keeps the health the template gave; 0.5 on a maximum of 200 sets
    // it to 100.
    if (setHpProportion > -1) card->currentHp = card->maxHp * setHpProportion;

    CardsOfType(GetCardType(id)).Add(card);
    RefreshCardsOfRole(card->configId, card.get());
    if (autoLineup && !isHero) SetCardLineup(id, true, NEWCOMER_SEAT);
    return id;
}

// The pointer is taken by value, so the card and its relic list outlive its removal from the
// player's cards. The relics stay in the bag with no owner.
bool Me::RemoveCard(CardPtr card, bool isRefreshSameKindCards) {
    for (const ItemPtr& relic : *card->cardItems) relic->belongTo = 0;
    for (const LineupPtr& lineup : Player->lineups.value()) {
        if (const LineupCardPtr entry = FindById(*lineup->cards, card->id)) lineup->cards->Remove(entry);
    }
    if (!Player->cards->Remove(card)) return false;

    // EatGroupEvolution passes false and refreshes once after all its removals.
    if (isRefreshSameKindCards) {
        RefreshCardsOfRole(card->configId, nullptr);
        RefreshRelics(*card);
    }
    return true;
}

void Me::ReviveCard(CardPtr cardInfo) {
    if (!cardInfo) return;
    cardInfo->currentHp = cardInfo->maxHp;
    UpdateCardPackItemInfo(*Player->cards, cardInfo);
    Save();
}

void Me::SetPlayerHeroWeapon() {
    const auto& role = RoleTemplateManager::Instance().Require(Player->GetBattleActorTemplateId());
    const CardPtr hero = GetPlayerHero();
    if (!hero) return;

    // A throwaway card under the hero's own id supplies the new values, while the hero object in
    // the list stays the same one.
    const CardPtr fresh = NewCard(hero->id, role);
    hero->Update(*fresh);
    hero->skills = fresh->skills;  // or the old weapon's skills would come along on the next journey
    UpdateCardPackItemInfo(*Player->avatars, hero);
    Save();
}

void Me::UpdateCardPackItemInfo(ObservableList<CardPtr>& items, CardPtr cardInfo, bool queryUpdate) {
    RefreshInList(items, cardInfo, queryUpdate);
}

// Walks a snapshot because each refresh works on the list being read. The excepted card is matched
// by address, so nullptr leaves none out.
void Me::RefreshCardsOfRole(int configId, const CardInfo* except) {
    for (const CardPtr& card : Snapshot(*Player->cards)) {
        if (card->configId == configId && card.get() != except) UpdateCardPackItemInfo(*Player->cards, card);
    }
}

void Me::RefreshRelics(const CardInfo& card) {
    for (const ItemPtr& relic : Snapshot(*card.cardItems)) UpdateBackpackItemInfo(*Bag(ItemInfo::TYPE_RELIC), relic);
}

}  // namespace hx
