/*
 * Builds the answers of an explore event from its template row, tells whether the player can pay
 * for one, words it and takes the price. One rule, Fits, decides which cards or relics count;
 * Payable filters the player's lists by it, and both CanPay and Charge go through that filter, so
 * what is counted is also what can be taken. Nothing is cached: the player's state is read anew at
 * each call. The chance, the drop pool and the result texts are only carried along.
 */
#include "screens/home/encounters/explore_answer.h"

#include <algorithm>

#include "config/battle/role_template.h"
#include "config/collection/group_template.h"
#include "config/collection/item_template.h"
#include "config/journey/explore_event_template.h"
#include "config/language_template.h"
#include "engine/scene/random.h"
#include "player/me.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const RoleTemplateExt& Role(int roleId) { return RoleTemplateManager::Instance().Require(roleId); }

std::string ItemName(int itemId) { return ItemTemplateManager::Instance().Require(itemId).Name(); }

// With PartnerWithBelowLevel and a costSubType of 3, cards of quality 3 and lower fit. Gold and
// the relic types fit no card, which lets Charge run its card loop whatever the type is.
bool Fits(const CardInfo& card, const ExploreAnswer& answer) {
    switch (answer.costType) {
        case CostType::PartnerWithBelowLevel: return card.quality <= answer.costSubType;
        case CostType::PartnerFixedGroup: return Role(card.configId).GroupId == answer.costSubType;
        case CostType::PartnerFixedId: return card.configId == answer.costSubType;
        default: return false;
    }
}

bool Fits(const ItemInfo& relic, const ExploreAnswer& answer) {
    // Tested before the type, so a relic whose belongTo is set is neither counted by CanPay nor
    // taken by Charge.
    if (relic.belongTo != 0) return false;
    return answer.costType == CostType::RelicsRandom ||
           (answer.costType == CostType::RelicsFixedId && relic.configId == answer.costSubType);
}

/// Those of the player's cards or relics with which the answer can be paid.
template <class Record>
std::vector<Record> Payable(const ObservableList<Record>& owned, const ExploreAnswer& answer) {
    // A copy, so the filter leaves the player's own list as it is.
    std::vector<Record> pool = owned.Items();
    std::erase_if(pool, [&](const Record& record) { return !Fits(*record, answer); });
    return pool;
}

// Draws without putting back, so no entry of the pool is picked twice. A pool smaller than the
// count is used up whole, and a count of 0 or less picks nothing.
template <class Record>
std::vector<Record> PickAtRandom(std::vector<Record> pool, int count) {
    std::vector<Record> picked;
    while (std::ssize(picked) < count && !pool.empty()) {
        const auto pick = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        picked.push_back(*pick);
        pool.erase(pick);
    }
    return picked;
}

void AnnounceLoss(CostType type, const std::string& lost) {
    // The text key ends in the number of the cost type, so renumbering CostType would lead to
    // other keys.
    UIManager::Instance().ShowToastLocalize(Format("exploreEvent_Remove_{0}", static_cast<int>(type)), 0, lost);
}

}  // namespace

std::vector<ExploreAnswer> ExploreAnswer::AllOf(const ExploreEventTemplate& question) {
    // Filled by position, so the order here must match the order of the fields in ExploreAnswer.
    // This answer goes in even without a text. B and C are tested separately: with B empty and C
    // filled the list is A, C, so an index does not tell the letter.
    std::vector<ExploreAnswer> answers{{question.AnswerA, question.AnswerCostTypeA, question.AnswerCostSubTypeA,
                                        question.AnswerCostCountA, question.AnswerCostProbA, question.AnswerDropPoolIdA,
                                        question.AnswerResultA, question.AnswerNullResultA}};
    if (!question.AnswerB.empty()) {
        answers.push_back({question.AnswerB, question.AnswerCostTypeB, question.AnswerCostSubTypeB,
                           question.AnswerCostCountB, question.AnswerCostProbB, question.AnswerDropPoolIdB,
                           question.AnswerResultB, question.AnswerNullResultB});
    }
    if (!question.AnswerC.empty()) {
        answers.push_back({question.AnswerC, question.AnswerCostTypeC, question.AnswerCostSubTypeC,
                           question.AnswerCostCountC, question.AnswerCostProbC, question.AnswerDropPoolIdC,
                           question.AnswerResultC, question.AnswerNullResultC});
    }
    return answers;
}

bool ExploreAnswer::CanPay() const {
    const PlayerInfo& player = *Me::Instance().Player;
    const ObservableList<ItemPtr>& relics = *player.backpackRemains->items;
    switch (costType) {
        case CostType::Gold: return player.currency->Value() >= costCount;
        case CostType::PartnerWithBelowLevel:
        case CostType::PartnerFixedGroup:
        case CostType::PartnerFixedId: return std::ssize(Payable(*player.cards, *this)) >= costCount;
        // A count of 0 still asks for one free relic here, while RelicsFixedId passes at 0.
        case CostType::RelicsRandom: return std::ssize(Payable(relics, *this)) >= std::max(costCount, 1);
        case CostType::RelicsFixedId: return std::ssize(Payable(relics, *this)) >= costCount;
        default: return true;
    }
}

std::string ExploreAnswer::Label() const {
    LanguageTemplateManager::Replacements values;
    // With a price of 50 and 30 in hand, the 50 is wrapped in the colour tag. The check is made
    // when the text is built, so a label already on screen does not follow later changes.
    values["count"] = Format(CanPay() ? "{0}" : "<color=#F2433F>{0}</color>", costCount);
    switch (costType) {
        case CostType::PartnerWithBelowLevel: values["level"] = std::to_string(costSubType); break;
        case CostType::PartnerFixedGroup:
            values["group"] = GroupTemplateManager::Instance().Require(costSubType).Title();
            break;
        case CostType::PartnerFixedId: values["roleId"] = Role(costSubType).FullName(); break;
        case CostType::RelicsFixedId: values["relicsId"] = ItemName(costSubType); break;
        default: break;
    }
    return LanguageTemplateManager::GetText(answerText, values);
}

// Consults neither CanPay nor costProb; both are left to the caller. If fewer cards or relics fit
// than costCount asks for, those that fit are taken.
void ExploreAnswer::Charge() const {
    Me& me = Me::Instance();
    if (costType == CostType::Gold) {
        me.AddResourceValue(PropertyResourceType::Currency, -costCount);
        AnnounceLoss(costType, std::to_string(costCount));
    }
    // The picks are a list of their own, so removing cards from the player does not disturb the
    // loop. For gold and relic prices the pool is empty and nothing happens.
    for (const CardPtr& card : PickAtRandom(Payable(*me.Player->cards, *this), costCount)) {
        me.RemoveCard(card, false);
        AnnounceLoss(costType, Role(card->configId).FullName());
    }
    for (const ItemPtr& relic : PickAtRandom(Payable(*me.Player->backpackRemains->items, *this), costCount)) {
        me.Player->RemoveBackpackRelics(relic);
        AnnounceLoss(costType, ItemName(relic->configId));
    }
}

}  // namespace hx
