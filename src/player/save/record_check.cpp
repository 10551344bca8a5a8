#include "player/save/record_check.h"

#include <map>
#include <set>

#include "app/base/logging/log_manager.h"
#include "app/util/time_utils.h"
#include "battle/base/battle_enums.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_template.h"
#include "config/collection/battle_item_template.h"
#include "config/collection/equip_template.h"
#include "config/collection/group_template.h"
#include "config/collection/item_template.h"
#include "config/constant_template.h"
#include "config/journey/stage_affix_template.h"
#include "config/journey/stage_event_template.h"
#include "config/journey/stage_template.h"
#include "player/me.h"
#include "player/records/battle_statistics.h"
#include "player/records/player_info.h"
#include "player/stage_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger("RecordCheck");

/// Beyond any sum that play can gather, and far enough from the limit of an int that adding to it cannot overflow.
constexpr int MOST_OF_AN_AMOUNT = 1'000'000'000;

/// Throws with the place, in the path form of the reader's errors.
template <class... Args>
[[noreturn]] void Refuse(std::string_view place, std::string_view reason, const Args&... args) {
    throw Error("{0}: {1}", place, Format(reason, args...));
}

template <class Manager>
void RequireRow(Manager& table, int id, std::string_view place, std::string_view what) {
    if (!table.IsExists(id)) Refuse(place, "{0} is no {1} that the game knows", id, what);
}

void ClampInto(int& value, int least, int most, std::string_view place) {
    const int clamped = std::clamp(value, least, most);
    if (clamped == value) return;
    LOG.WarnFormat("The save's {0} was {1}, and is now {2}: it must lie from {3} to {4}", place, value, clamped, least,
                   most);
    value = clamped;
}

void ClampInto(const SharedProperty<int>& property, int least, int most, std::string_view place) {
    if (!property) return;
    int value = property->Value();
    ClampInto(value, least, most, place);
    property->SetValue(value);
}

/// A time that recovery would have reached long before is moved to the furthest that it can be.
void LimitAhead(std::optional<DateTime>& time, TimeSpan most, std::string_view place) {
    const DateTime latest = TimeUtils::CurDateTime() + most;
    if (!time || *time <= latest) return;
    LOG.WarnFormat("The save's {0} lay too far ahead, and is now {1}", place, latest);
    time = latest;
}

void CheckSkills(const CardInfo& card, std::string_view place) {
    if (!card.skills) return;
    for (int index = 0; index < card.skills->Count(); ++index) {
        const SkillInfo& skill = *(*card.skills)[index];
        RequireRow(SkillTemplateManager::Instance(), skill.configId, Format("{0}/skills/{1}/configId", place, index),
                   "skill");
    }
}

/// Experience only grows from nothing; below it no level of the tables holds the card.
void CheckExperience(CardInfo& card, std::string_view place) {
    if (card.exp >= 0) return;
    LOG.WarnFormat("The save's {0}/exp was {1}, and is now 0", place, card.exp);
    card.exp = 0;
}

/// A card keeps the weapon that it last fought with; a number that names none falls back to none, as partners have.
void CheckWeaponType(CardInfo& card, std::string_view place) {
    if (card.weaponTypeId >= static_cast<int>(WeaponType::None) &&
        card.weaponTypeId <= static_cast<int>(WeaponType::Bow)) {
        return;
    }
    LOG.WarnFormat("The save's {0}/weaponTypeId was {1}, which is no weapon, and is now none", place,
                   card.weaponTypeId);
    card.weaponTypeId = static_cast<int>(WeaponType::None);
}

void CheckBattleItem(const ItemInfo& item, std::string_view place) {
    RequireRow(ItemTemplateManager::Instance(), item.configId, Format("{0}/configId", place), "item");
    const int battleItemId = ItemTemplateManager::Instance().Require(item.configId).BattleItemId;
    RequireRow(BattleItemTemplateManager::Instance(), battleItemId, Format("{0}/configId", place), "relic");
}

void CheckCards(const SharedList<CardPtr>& cards, int cardType, std::string_view name, std::set<int64_t>& ids) {
    if (!cards) return;
    for (int index = 0; index < cards->Count(); ++index) {
        CardInfo& card = *(*cards)[index];
        const std::string place = Format("{0}/{1}", name, index);
        RequireRow(RoleTemplateManager::Instance(), card.configId, place + "/configId", "role");
        if (Me::GetCardType(card.id) != cardType || !ids.insert(card.id).second) {
            Refuse(place + "/id", "{0} belongs to another card", card.id);
        }
        CheckSkills(card, place);
        CheckWeaponType(card, place);
        CheckExperience(card, place);
        for (int item = 0; item < card.cardItems->Count(); ++item) {
            CheckBattleItem(*(*card.cardItems)[item], Format("{0}/cardItems/{1}", place, item));
        }
        for (int item = 0; item < card.consumables->Count(); ++item) {
            CheckBattleItem(*(*card.consumables)[item], Format("{0}/consumables/{1}", place, item));
        }
    }
}

void CheckEquipment(EquipmentInfo& piece, std::string_view place) {
    RequireRow(ItemTemplateManager::Instance(), piece.configId, Format("{0}/configId", place), "item");
    RequireRow(EquipTemplateManager::Instance(), piece.configId, Format("{0}/configId", place), "equipment");
    if (piece.skillId != 0) {
        RequireRow(SkillTemplateManager::Instance(), piece.skillId, Format("{0}/skillId", place), "skill");
    }
}

template <class Item>
void CheckBackpack(const std::shared_ptr<BackpackInfo<Item>>& backpack, std::string_view name) {
    if (!backpack) return;
    for (int index = 0; index < backpack->items->Count(); ++index) {
        const std::string place = Format("{0}/items/{1}", name, index);
        Item& item = *(*backpack->items)[index];
        if constexpr (std::is_same_v<Item, EquipmentInfo>) {
            CheckEquipment(item, place);
        } else {
            CheckBattleItem(item, place);
        }
        ClampInto(item.count, 0, MOST_OF_AN_AMOUNT, place + "/count");
    }
}

void CheckWorn(const SharedProperty<EquipmentPtr>& slot, std::string_view name) {
    if (slot && slot->Value()) CheckEquipment(*slot->Value(), Format("{0}/Value", name));
}

void CheckGroups(PlayerInfo& player) {
    if (!player.partnerGroups) return;
    for (int index = 0; index < player.partnerGroups->Count(); ++index) {
        GroupInfo& group = *(*player.partnerGroups)[index];
        const std::string place = Format("partnerGroups/{0}", index);
        RequireRow(GroupTemplateManager::Instance(), group.configId, place + "/configId", "group");
        ClampInto(group.level, 0, GroupTemplateManager::Instance().Require(group.configId).MaxLv, place + "/level");
    }
}

/// The days of a journey are rows of the event group that it drew; a restore looks for them there alone.
void CheckEventGroup(StageInfo& stage, std::string_view place) {
    const std::vector<int>& groups = StageTemplateManager::Instance().Require(stage.configId).EventGroupIds;
    const int days = stage.events ? stage.events->Count() : 0;
    const bool isKnown = std::ranges::find(groups, stage.eventGroupId) != groups.end();
    if (!isKnown && (stage.eventGroupId != 0 || days > 0)) {
        const int group =
            days > 0 ? StageEventTemplateManager::Instance().Require((*stage.events)[0]->configId).Group : 0;
        LOG.WarnFormat("The save's {0}/eventGroupId was {1}, which the stage does not have, and is now {2}", place,
                       stage.eventGroupId, group);
        stage.eventGroupId = group;
    }
    for (int day = 0; day < days; ++day) {
        const int id = (*stage.events)[day]->configId;
        if (StageEventTemplateManager::Instance().Require(id).Group != stage.eventGroupId) {
            Refuse(Format("{0}/events/{1}/configId", place, day), "{0} is no day of the journey's group {1}", id,
                   stage.eventGroupId);
        }
    }
}

void CheckStages(PlayerInfo& player) {
    StageTemplateManager& table = StageTemplateManager::Instance();
    if (player.stageIdUnlocked != 0 && !table.IsExists(player.stageIdUnlocked)) {
        LOG.WarnFormat("The save's stageIdUnlocked was {0}, which is no stage, and is now {1}", player.stageIdUnlocked,
                       player.currentStageId);
        player.stageIdUnlocked = player.currentStageId;
    }
    // The two are written together, so a record that lacks its stage takes the other; with neither it begins in the
    // first stage, as a new player does. A player past the tutorial could not play it again.
    if (player.currentStageId == 0) player.currentStageId = player.stageIdUnlocked;
    if (player.currentStageId != 0) RequireRow(table, player.currentStageId, "currentStageId", "stage");
    if (!player.stages) return;
    for (int index = 0; index < player.stages->Count(); ++index) {
        StageInfo& stage = *(*player.stages)[index];
        const std::string place = Format("stages/{0}", index);
        RequireRow(StageTemplateManager::Instance(), stage.configId, place + "/configId", "stage");
        const int days = stage.events ? stage.events->Count() : 0;
        for (int day = 0; day < days; ++day) {
            RequireRow(StageEventTemplateManager::Instance(), (*stage.events)[day]->configId,
                       Format("{0}/events/{1}/configId", place, day), "day");
        }
        CheckEventGroup(stage, place);
        ClampInto(stage.rescueTriggerCount, 0, MOST_OF_AN_AMOUNT, place + "/rescueTriggerCount");
    }
}

/// The journey's days are all drawn when it begins, so a list that is cut short lost its last days. They are drawn
/// again, as a new journey draws them: without them the fight before the first lost day could never end.
void CompleteDays(StageInfo& stage, std::string_view place) {
    const int days = stage.events->Count();
    const int maxDay = StageTemplateManager::Instance().Require(stage.configId).MaxDay;
    if (days == 0 || days >= maxDay) return;
    const std::vector<StageEventTemplateExt*> rows =
        StageEventTemplateManager::Instance().GetGroupEvents(stage.eventGroupId);
    if (std::ssize(rows) < maxDay) {
        Refuse(Format("{0}/events", place), "the journey has {0} of its {1} days, and its group too few", days, maxDay);
    }
    LOG.WarnFormat("The save's {0}/events held {1} of the journey's {2} days; the others are drawn again", place, days,
                   maxDay);
    for (int day = days; day < maxDay; ++day) {
        StageEventTemplateExt& row = *rows[day];
        StageManager::DrawDay(row);
        auto saved = std::make_shared<StageEventInfo>();
        saved->configId = row.ID;
        saved->battleEventType = row.BattleEventType;
        saved->shopEventType = row.ShopEventType;
        saved->shopEventGroup = row.ShopEventGroup;
        stage.events->Add(saved);
    }
}

void CheckDays(PlayerInfo& player) {
    if (!player.stages) return;
    for (int index = 0; index < player.stages->Count(); ++index) {
        StageInfo& stage = *(*player.stages)[index];
        const std::string place = Format("stages/{0}", index);
        if (player.hasProgress && stage.configId == player.currentStageId && stage.events) CompleteDays(stage, place);
        const int days = stage.events ? stage.events->Count() : 0;
        ClampInto(stage.currentDays, 1, std::max(days, 1), place + "/currentDays");
    }
}

/// A journey without days cannot be continued, and the next start could not end it either. The game itself saves one
/// for a moment while it ends a journey, before it clears the flag, so such a save is not damaged.
void CheckJourney(PlayerInfo& player) {
    if (!player.hasProgress) return;
    const bool hasDays =
        player.stages && std::ranges::any_of(*player.stages, [&](const StagePtr& stage) {
            return stage->configId == player.currentStageId && stage->events && !stage->events->empty();
        });
    if (hasDays) return;
    LOG.WarnFormat("The save's journey on stage {0} has no days, and is taken as ended", player.currentStageId);
    player.hasProgress = false;
}

/// The report names each unit of the last fight by its role.
void CheckStatistics(PlayerInfo& player) {
    if (!player.lastBattleStatistics) return;
    std::map<int64_t, BattleStatisticsActor>& actors = player.lastBattleStatistics->actors;
    std::erase_if(actors, [](const auto& entry) {
        const auto& [instId, actor] = entry;
        if (RoleTemplateManager::Instance().IsExists(actor.templateId)) return false;
        LOG.WarnFormat(
            "The save's lastBattleStatistics/actors/{0} was of role {1}, which the game does not know; it is "
            "left out",
            instId, actor.templateId);
        return true;
    });
}

void CheckAffixes(const PlayerInfo& player) {
    if (!player.stageAffixIds) return;
    for (int index = 0; index < player.stageAffixIds->Count(); ++index) {
        RequireRow(StageAffixTemplateManager::Instance(), (*player.stageAffixIds)[index],
                   Format("stageAffixIds/{0}", index), "stage affix");
    }
}

/// A lineup entry of a card that is gone stands for nothing, and one out of range is never shown.
void CheckLineups(PlayerInfo& player, const std::set<int64_t>& cardIds) {
    if (!player.lineups) return;
    for (size_t index = 0; index < player.lineups->size(); ++index) {
        ObservableList<LineupCardPtr>& cards = *(*player.lineups)[index]->cards;
        for (const LineupCardPtr& entry : Snapshot(cards)) {
            if (cardIds.contains(entry->id)) continue;
            LOG.WarnFormat("The save's lineups/{0} placed card {1}, which it lacks; it is left out", index, entry->id);
            cards.Remove(entry);
        }
    }
    const int lineupCount = static_cast<int>(player.lineups->size());
    ClampInto(player.lineupIndex, 0, std::max(lineupCount - 1, 0), "lineupIndex");
}

void CheckAmounts(PlayerInfo& player) {
    const auto& constants = ConstantTemplateManager::Template();
    const int mostEnergy = std::max(constants.PowerLimit, constants.PowerExceedLimit);
    ClampInto(player.energy, 0, mostEnergy, "energy");
    ClampInto(player.coin, 0, MOST_OF_AN_AMOUNT, "coin");
    ClampInto(player.currency, 0, MOST_OF_AN_AMOUNT, "currency");
    ClampInto(player.dropCoin, 0, MOST_OF_AN_AMOUNT, "dropCoin");
    // Each scissor frees one captive into the band, which has room for only so many.
    ClampInto(player.scissor, 0, constants.MaxBattlePartners, "scissor");
    ClampInto(player.scissorTotalDropped, 0, MOST_OF_AN_AMOUNT, "scissorTotalDropped");
    ClampInto(player.energyFreeRecoverTimes, 0, constants.PowerAdRecoverMaxTimes, "energyFreeRecoverTimes");
    ClampInto(player.shopRefreshCount, 0, MOST_OF_AN_AMOUNT, "shopRefreshCount");
    if (player.NoDropProb) {
        for (auto& [detailId, weight] : *player.NoDropProb) {
            ClampInto(weight, 0, MOST_OF_AN_AMOUNT, Format("NoDropProb/{0}", detailId));
        }
    }

    const TimeSpan fullRecovery = std::chrono::seconds(int64_t{constants.PowerRecoverTime} * constants.PowerLimit);
    LimitAhead(player.RecoverEnergyFullDateTime, fullRecovery, "RecoverEnergyFullDateTime");
    LimitAhead(player.RecoverEnergyNextDateTime, fullRecovery, "RecoverEnergyNextDateTime");
}

/// Enumerations come as plain numbers; one that names nothing falls back to what a new player has.
void CheckEnumerations(PlayerInfo& player) {
    if (player.weatherType < WeatherType::Sunny || player.weatherType >= WeatherType::END) {
        LOG.WarnFormat("The save's weatherType was {0}, and is now sunny", static_cast<int>(player.weatherType));
        player.weatherType = WeatherType::Sunny;
    }
    if (player.language < LanguageType::None || player.language >= LanguageType::END) {
        LOG.WarnFormat("The save's language was {0}; the device's is taken", static_cast<int>(player.language));
        player.language = LanguageType::None;
    }
}

}  // namespace

void CheckSavedRecord(PlayerInfo& player) {
    // A record without the member gets its hero as it starts; one that names no hero lost it.
    if (player.avatars && player.avatars->empty()) Refuse("avatars", "the record has no hero");
    std::set<int64_t> cardIds;
    CheckCards(player.avatars, CardInfo::TYPE_HERO, "avatars", cardIds);
    CheckCards(player.cards, CardInfo::TYPE_PARTNER, "cards", cardIds);
    CheckWorn(player.weapon, "weapon");
    CheckWorn(player.armor, "armor");
    CheckBackpack(player.backpackWeapons, "backpackWeapons");
    CheckBackpack(player.backpckDropEquipments, "backpckDropEquipments");
    CheckBackpack(player.backpackRemains, "backpackRemains");
    CheckBackpack(player.backpackConsumables, "backpackConsumables");
    CheckGroups(player);
    CheckStages(player);
    CheckJourney(player);
    CheckDays(player);
    CheckStatistics(player);
    CheckAffixes(player);
    CheckLineups(player, cardIds);
    CheckAmounts(player);
    CheckEnumerations(player);
}

}  // namespace hx
