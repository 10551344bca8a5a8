#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config_single.h"

namespace hx {

/// A place that journeys are made in.
struct StageTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "stagesConfig";

    int ID = 0;
    std::string Name;
    std::string Icon;
    int MaxDay = 0;
    /// The groups of the stage event table that a journey's days are drawn from.
    std::vector<int> EventGroupIds;
    int SuccessDropId = 0;
    int FailedDropId = 0;
    /// The roles that the team starts a journey with.
    std::vector<int> OriginalPartnersIds;
    std::string Bgm;
    /// The affixes of each difficulty above Simple.
    std::vector<int> Normals;
    std::vector<int> Elites;
    std::vector<int> Hards;
    std::vector<int> Hells;

    void Describe(Fields& fields) override;
};

struct StageTemplateExt : StageTemplate {
    void OnInit() override { RequireNonNegativeId(ID); }
};

class StageTemplateManager : public ConfigSingleExtend<StageTemplateManager, StageTemplateExt> {
public:
    static constexpr std::string_view NAME = "StageTemplateManager";
    static int GetId(const Row& row) { return row.ID; }

    bool Exist(int id) const { return IsExists(id); }
};

}  // namespace hx
