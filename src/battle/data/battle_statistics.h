#pragma once

#include <cstdint>
#include <map>

namespace hx {

class Fields;

/// What one friendly unit dealt, took and healed in a fight.
struct BattleStatisticsActor {
    std::int64_t instId = 0;
    /// 0 for a unit that nobody summoned.
    std::int64_t summonFromInstId = 0;
    bool isPlayer = false;
    int templateId = 0;
    int damageOutput = 0;
    int damageReceived = 0;
    int healingOutput = 0;

    void Describe(Fields& fields);
};

/// The ledger behind the battle report.
class BattleStatistics {
public:
    void Describe(Fields& fields);

    void Clear() { actors.clear(); }

    /// Throws when the id is registered already.
    void RegisterActor(std::int64_t instId, int templateId, bool isPlayer, std::int64_t summonFromInstId);

    /// These ignore a unit that is not registered, and throw for the id 0.
    void AddDamageOutput(std::int64_t instId, int damageOutput);
    void AddDamageReceived(std::int64_t instId, int damageReceived);
    void AddHealingOutput(std::int64_t instId, int healingOutput);

    /// Writes the ledger to the log.
    void Trace() const;

    /// By instance id, which is the order in which the units appeared.
    std::map<std::int64_t, BattleStatisticsActor> actors;

private:
    void Add(std::int64_t instId, int BattleStatisticsActor::*total, int amount);
};

}  // namespace hx
