#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config_single.h"

namespace hx {

/// The extras of a piece of equipment: further attributes, and the skills of which a weapon draws one.
struct EquipSkillTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "equipSkillsConfig";

    struct ExAttribute_ : IGeneratorObject {
        std::string Attribute;
        double Num = 0;

        void Describe(Fields& fields) override;
    };

    struct SkillBox_ : IGeneratorObject {
        int SkillId = 0;
        /// The weight.
        int PW = 0;

        void Describe(Fields& fields) override;
    };

    int Id = 0;
    std::vector<ExAttribute_> ExAttributes;
    std::string Language;
    std::vector<SkillBox_> SkillBoxs;

    void Describe(Fields& fields) override;
};

class EquipSkillTemplateManager : public ConfigSingleExtend<EquipSkillTemplateManager, EquipSkillTemplate> {
public:
    static constexpr std::string_view NAME = "EquipSkillTemplateManager";
    static int GetId(const Row& row) { return row.Id; }

    /// A weighted draw from the row's boxes, which the saved generators have no part in.
    int GetRandomSkillId(int skillGroupId);
};

}  // namespace hx
