#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config_single.h"
#include "config/journey/journey_enums.h"

namespace hx {

/// One day of a journey.
struct StageEventTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "stageEventsConfig";

    struct BattleEventData_ : IGeneratorObject {
        BattleEventType BattleType{};
        /// The battle event.
        int ID = 0;

        void Describe(Fields& fields) override;
    };

    struct ShopEventData_ : IGeneratorObject {
        ShopEventType TypeId{};
        /// The option's weight.
        int PW = 0;
        /// The group in the encounter's own table.
        int SubTypeId = 0;

        void Describe(Fields& fields) override;
    };

    struct DifficultyDegreeBoss_ : IGeneratorObject {
        std::string AttributeBoss;
        double Num = 0;

        void Describe(Fields& fields) override;
    };

    struct DifficultyDegreeElite_ : IGeneratorObject {
        std::string AttributeElite;
        double Num = 0;

        void Describe(Fields& fields) override;
    };

    struct DifficultyDegree_ : IGeneratorObject {
        std::string Attribute;
        double Num = 0;

        void Describe(Fields& fields) override;
    };

    int ID = 0;
    /// A journey takes all rows of one group, a day each, in file order.
    int Group = 0;
    int Days = 0;
    int Energy = 0;
    BattleEventData_ BattleEventData;
    /// The encounters that the day may hold.
    std::vector<ShopEventData_> ShopEventDatas;
    int FirstDropId = 0;
    int DropId = 0;
    std::string Bgm;
    /// Factors on the monsters' attributes in a boss, an elite and a normal fight.
    std::vector<DifficultyDegreeBoss_> DifficultyDegreeBosss;
    std::vector<DifficultyDegreeElite_> DifficultyDegreeElites;
    std::vector<DifficultyDegree_> DifficultyDegrees;

    void Describe(Fields& fields) override;
};

/// Adds the state of the day in the current journey, which the stage manager keeps.
struct StageEventTemplateExt : StageEventTemplate {
    bool StageComplete = false;
    int StageRescueTriggered = 0;
    hx::BattleEventType BattleEventType{};
    /// The encounter that was drawn for the day.
    hx::ShopEventType ShopEventType{};
    int ShopEventGroup = 0;

    void OnInit() override { RequireNonNegativeId(ID); }
};

class StageEventTemplateManager : public ConfigSingleExtend<StageEventTemplateManager, StageEventTemplateExt> {
public:
    static constexpr std::string_view NAME = "StageEventTemplateManager";
    static int GetId(const Row& row) { return row.ID; }

    /// In file order.
    std::vector<Row*> GetGroupEvents(int groupID) {
        return Where([groupID](const Row& row) { return row.Group == groupID; });
    }
};

}  // namespace hx
