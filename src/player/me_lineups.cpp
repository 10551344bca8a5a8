/*
 * Puts cards into the battle lineup, moves them, takes them off and tells where they stand. A
 * lineup's entries refer to cards by id, while the card itself carries the isLineup flag; the
 * longest SetCardLineup overload changes both together, and the shorter ones all end in it.
 * Lineups are reached through GetCurrentLineup, which makes a first lineup when the record has
 * none.
 */
#include <algorithm>

#include "config/constant_template.h"
#include "engine/core/error.h"
#include "player/me.h"
#include "player/player_prompts.h"

namespace hx {
namespace {

constexpr float FULL_LINEUP_TOAST_SECONDS = 2;
// Stands in an entry's seat when the caller gives only a position.
const Int2 UNCHOSEN_SEAT{-5, -5};

bool IsPartnerEntry(const LineupCardPtr& entry) { return Me::GetCardType(entry->id) == CardInfo::TYPE_PARTNER; }

}  // namespace

// An index of 0 or less stands for the player's selected lineup: with lineupIndex 1, an argument
// of 0 gives 1 and an argument of 2 gives 2.
int Me::InitLineups(int formationIndex) {
    if (!Player->lineups) Player->lineups = {std::make_shared<LineupInfo>()};
    return formationIndex > 0 ? formationIndex : Player->lineupIndex;
}

LineupPtr Me::GetCurrentLineup(int formationIndex) {
    const int index = InitLineups(formationIndex);
    return At(*Player->lineups, index);
}

// Returns false, before the card or its entries change, when the player has no such card or the
// lineup is full. After a success the out parameter is the card's entry, or null when the card was
// taken off. Taking off a card that has no entry also succeeds.
bool Me::SetCardLineup(int64_t id, bool isUp, Int2 seatIndex, Vec3 position, LineupCardPtr& outLineupCardInfo,
                       int /*formationIndex*/) {
    const SharedList<LineupCardPtr> entries = GetCurrentLineup()->cards;
    outLineupCardInfo = nullptr;
    const CardPtr card = FindById(*Player->cards, id);
    if (!card) return false;

    if (isUp && (outLineupCardInfo = FindById(*entries, id))) {
        // A card stands in one seat: a second entry would outlive the card once one of them is taken off.
        outLineupCardInfo->seatIndex = seatIndex;
        outLineupCardInfo->SetLineupCardPosition(position);
    } else if (isUp) {
        const int limit = ConstantTemplateManager::Template().MaxBattlePartners;
        // Counted before the new entry is added: with a limit of 4, a card is let in beside 3
        // partners and refused beside 4. A card that is already up was moved above without this
        // check.
        if (std::ranges::count_if(*entries, IsPartnerEntry) >= limit) {
            PlayerPrompts::Toast("ui_toast_lineup_max_range", FULL_LINEUP_TOAST_SECONDS, limit);
            return false;
        }
        outLineupCardInfo = std::make_shared<LineupCardInfo>();
        outLineupCardInfo->id = id;
        outLineupCardInfo->seatIndex = seatIndex;
        outLineupCardInfo->SetLineupCardPosition(position);
        entries->Add(outLineupCardInfo);
    } else if (const LineupCardPtr entry = FindById(*entries, id)) {
        entries->Remove(entry);
    }

    // Set after the early returns, so a refused card keeps a flag that agrees with the entries.
    card->isLineup = isUp;
    UpdateCardPackItemInfo(*Player->cards, card);
    Save();
    return true;
}

bool Me::SetCardLineup(int64_t id, bool isUp, Int2 seatIndex, LineupCardPtr& outLineupCardInfo, int formationIndex) {
    return SetCardLineup(id, isUp, seatIndex, Vec3(0), outLineupCardInfo, formationIndex);
}

bool Me::SetCardLineup(int64_t id, bool isUp, Int2 seatIndex, int formationIndex) {
    LineupCardPtr entry;
    return SetCardLineup(id, isUp, seatIndex, entry, formationIndex);
}

bool Me::SetCardLineup(int64_t id, bool isUp, Vec3 position, int formationIndex) {
    LineupCardPtr entry;
    return SetCardLineup(id, isUp, UNCHOSEN_SEAT, position, entry, formationIndex);
}

void Me::UpdateCardLineupPosition(int64_t id, Int2 seatIndex, Vec3 position, int /*formationIndex*/) {
    const LineupCardPtr entry = GetCardLineupInfo(id);
    if (!entry) return;
    entry->SetLineupCardPosition(position);
    entry->seatIndex = seatIndex;
    Save();
}

// The stored position is overwritten with zero, not kept.
void Me::UpdateCardLineupPosition(int64_t id, Int2 seatIndex, int formationIndex) {
    UpdateCardLineupPosition(id, seatIndex, Vec3(0), formationIndex);
}

// Takes the first entry whose card is a hero. The second component of the result is Z, not Y.
Vec2 Me::GetPlayerLineupPosition(int formationIndex) {
    for (const LineupCardPtr& entry : *GetCurrentLineup(formationIndex)->cards) {
        if (GetCard(entry->id, CardInfo::TYPE_HERO, false)) return {entry->positionX, entry->positionZ};
    }
    throw Error("GetPlayerLineupPosition 没有找到主角位置");
}

LineupCardPtr Me::GetCardLineupInfo(int64_t id) { return FindById(*GetCurrentLineup()->cards, id); }

bool Me::IsCardInLineup(int64_t id) { return GetCardLineupInfo(id) != nullptr; }

void Me::SetLineupCount() {
    const LineupPtr lineup = GetCurrentLineup();
    // A count taken at this moment; SetCardLineup does not refresh it.
    lineup->lineupCount = NewProperty(lineup->cards->Count());
}

}  // namespace hx
