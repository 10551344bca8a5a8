#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config_single.h"
#include "config/fixed_list.h"

namespace hx {

/// One wave of monsters.
struct RefreshMonsterData {
    /// Seconds of battle time.
    float refreshTime = 0;
    /// The formation's name: a view into the table row.
    std::string_view stageName;
    /// In ten-thousandths.
    int dropScissorProb = 0;
    bool canRepeatRefresh = false;
};

using RefreshMonsterList = FixedList<RefreshMonsterData, 93>;

/// What happens in a fight: its waves, its captives and the limits of its loot.
struct BattleEventTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "battleEventsConfig";

    struct DropLimit_ : IGeneratorObject {
        int DropId = 0;
        int LimitNum = 0;

        void Describe(Fields& fields) override;
    };

    struct RefreshConfig1_ : IGeneratorObject {
        double StartTime1 = 0;
        std::string FormationName1;
        /// Seconds between repeats until the list's next entry starts, or 0 for a single wave.
        double Interval1 = 0;
        int DropScissorProb1 = 0;

        void Describe(Fields& fields) override;
    };

    struct RefreshConfig2_ : IGeneratorObject {
        double StartTime2 = 0;
        std::string FormationName2;
        double Interval2 = 0;
        int DropScissorProb2 = 0;

        void Describe(Fields& fields) override;
    };

    int Id = 0;
    std::vector<DropLimit_> DropLimits;
    int RescueRefreshAmount = 0;
    double RescueRefreshInterval = 0;
    /// The nearest and the farthest distance at which a captive shows up.
    std::vector<double> RecueRefreshDistances;
    int ExpectScissors = 0;
    /// Two schedules that run side by side.
    std::vector<RefreshConfig1_> RefreshConfig1s;
    std::vector<RefreshConfig2_> RefreshConfig2s;

    void Describe(Fields& fields) override;
};

class BattleEventTemplateExt : public BattleEventTemplate {
public:
    /// The waves of both schedules in order of time, built on the first call. Throws when there are too many.
    RefreshMonsterList GetRefreshDatas();

    void OnInit() override { RequireNonNegativeId(Id); }

private:
    std::string_view GetFormationName(const std::string& formationName) const;
    void AddRefreshByConfig(std::vector<RefreshMonsterData>& waves, RefreshMonsterData wave, float interval,
                            float nextStartTime) const;

    std::vector<RefreshMonsterData> _refreshDatas;
};

class BattleEventTemplateManager : public ConfigSingleExtend<BattleEventTemplateManager, BattleEventTemplateExt> {
public:
    static constexpr std::string_view NAME = "BattleEventTemplateManager";
    static int GetId(const Row& row) { return row.Id; }
};

}  // namespace hx
