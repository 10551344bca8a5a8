#pragma once

#include <cstdint>
#include <map>
#include <memory>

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
    /// The ledger of the fight in progress, which the battle's world holds.
    static BattleStatistics& Current();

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

/// The world's hold on the ledger of the fight in progress. Never null; the player's record shares it, so that the
/// last fight's report survives a restart.
struct BattleStatisticsLink {
    std::shared_ptr<BattleStatistics> statistics = std::make_shared<BattleStatistics>();
};

/// A name for the ledger that the battle's world holds, used like the shared pointer it stands for.
class HeldBattleStatistics {
public:
    BattleStatistics* operator->() const { return &BattleStatistics::Current(); }
    BattleStatistics& operator*() const { return BattleStatistics::Current(); }
    operator std::shared_ptr<BattleStatistics>() const;
    /// Ignores a null ledger.
    const HeldBattleStatistics& operator=(std::shared_ptr<BattleStatistics> statistics) const;
    friend bool operator==(const HeldBattleStatistics& held, const std::shared_ptr<BattleStatistics>& statistics) {
        return statistics.get() == &*held;
    }
};

}  // namespace hx
