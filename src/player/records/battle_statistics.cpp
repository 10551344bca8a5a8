/*
 * Adds up damage and healing for each registered unit of a fight and logs the totals. The ledger
 * sits in the link that HeldRecord hands out, and Current and HeldBattleStatistics go through that
 * link on every use, so a replaced ledger takes effect at once. Units must be registered before
 * their amounts count.
 */
#include "player/records/battle_statistics.h"

#include "app/base/logging/log_manager.h"
#include "battle/base/held_field.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "player/save/record_json.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<BattleStatistics>();

}  // namespace

void BattleStatisticsActor::Describe(Fields& fields) {
    fields("instId", instId)("summonFromInstId", summonFromInstId)("isPlayer", isPlayer)("templateId", templateId);
    fields("damageOutput", damageOutput)("damageReceived", damageReceived)("healingOutput", healingOutput);
}

BattleStatistics& BattleStatistics::Current() { return *HeldRecord<BattleStatisticsLink>().statistics; }

HeldBattleStatistics::operator std::shared_ptr<BattleStatistics>() const {
    return HeldRecord<BattleStatisticsLink>().statistics;
}

// The object holds nothing itself, so assigning is const and changes the link instead. A null
// stored there would be dereferenced by Current.
const HeldBattleStatistics& HeldBattleStatistics::operator=(std::shared_ptr<BattleStatistics> statistics) const {
    if (statistics) HeldRecord<BattleStatisticsLink>().statistics = std::move(statistics);
    return *this;
}

void BattleStatistics::Describe(Fields& fields) { fields("actors", actors); }

void BattleStatistics::RegisterActor(std::int64_t instId, int templateId, bool isPlayer,
                                     std::int64_t summonFromInstId) {
    // An id that exists is left untouched by emplace, so a second registration throws without
    // losing the totals.
    const bool isNew =
        actors.emplace(instId, BattleStatisticsActor{instId, summonFromInstId, isPlayer, templateId}).second;
    if (!isNew) throw Error("The unit {0} is in the statistics already", instId);
}

void BattleStatistics::AddDamageOutput(std::int64_t instId, int damageOutput) {
    Add(instId, &BattleStatisticsActor::damageOutput, damageOutput);
}

void BattleStatistics::AddDamageReceived(std::int64_t instId, int damageReceived) {
    Add(instId, &BattleStatisticsActor::damageReceived, damageReceived);
}

void BattleStatistics::AddHealingOutput(std::int64_t instId, int healingOutput) {
    Add(instId, &BattleStatisticsActor::healingOutput, healingOutput);
}

// The member pointer picks which total grows, so the three public methods share these checks.
void BattleStatistics::Add(std::int64_t instId, int BattleStatisticsActor::*total, int amount) {
    if (instId == 0) throw Error("AddDamageOutput uid is 0");
    const auto found = actors.find(instId);
    if (found == actors.end()) return;
    int& sum = found->second.*total;
    // A double holds every int exactly, so the addition cannot overflow before the conversion
    // back.
    sum = ToInt(static_cast<double>(sum) + amount);
}

void BattleStatistics::Trace() const {
    LOG.Info("伤害统计:");
    // Describe is not const, so the JSON is written from a copy.
    BattleStatistics copy = *this;
    LOG.Info(WriteJson(Field::Of(copy)));
}

}  // namespace hx
