#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/config_single.h"

namespace hx {

/// The main attribute of a piece of equipment.
struct EquipAttributeTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "equipAttributesConfig";

    int Id = 0;
    int GroupId = 0;
    int Probability = 0;
    std::string Attribute;
    /// The range that a new piece draws its value from.
    std::vector<int> Nums;

    void Describe(Fields& fields) override;
};

class EquipAttributeTemplateManager : public ConfigSingleExtend<EquipAttributeTemplateManager, EquipAttributeTemplate> {
public:
    static constexpr std::string_view NAME = "EquipAttributeTemplateManager";
    static int GetId(const Row& row) { return row.Id; }

    /// The ids of the group's rows in file order; throws when there are none.
    const std::vector<int>& GetIdByGroupId(int groupId) const;

private:
    void OnInitFinish() override;

    std::unordered_map<int, std::vector<int>> _dictGroupIdToId;
};

}  // namespace hx
