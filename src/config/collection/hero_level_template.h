#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/base/attributes/attribute_type.h"
#include "config/config_single.h"

namespace hx {

/// A level of the hero within a journey. The table lists them from 1 without gaps.
struct HeroLevelTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "HeroLevelsConfig";

    struct HeroLevelAttribute_ : IGeneratorObject {
        std::string AttributeId;
        double Num = 0;

        void Describe(Fields& fields) override;
    };

    struct HeroLevelAttribute11_ : IGeneratorObject {
        std::string AttributeId1;
        double Num1 = 0;

        void Describe(Fields& fields) override;
    };

    int Level = 0;
    /// The experience at which the next level, and this one, begins.
    int NextLevelExp = 0;
    int LastLevelExp = 0;
    std::vector<HeroLevelAttribute_> HeroLevelAttributes;
    /// What the level-up animation shows: attack, then maximum HP.
    std::vector<HeroLevelAttribute11_> HeroLevelAttribute11s;

    void Describe(Fields& fields) override;
};

/// A value that is overlaid on one of the hero's attributes when it reaches a level.
struct HeroLevelUpAttribute {
    AttributeType attributeType{};
    float value = 0;
};

struct HeroLevelTemplateExt : HeroLevelTemplate {
    std::vector<HeroLevelUpAttribute> attributes;

    void OnInit() override;
};

class HeroLevelTemplateManager : public ConfigSingleExtend<HeroLevelTemplateManager, HeroLevelTemplateExt> {
public:
    static constexpr std::string_view NAME = "HeroLevelTemplateManager";
    static int GetId(const Row& row) { return row.Level; }

    /// Null for a level that the table lacks.
    Row* GetConfigByLevel(int level);

    /// Never null: experience beyond the table gives its last row, and a value that no row covers throws.
    Row* GetConfigByExp(int exp);
};

}  // namespace hx
