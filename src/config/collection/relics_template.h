/*
 * Defines the relic table: the row as it is read, the extended row with its bonuses as battle
 * attributes, and the manager that keys the rows by relic id.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/base/attributes/battle_attribute.h"
#include "config/collection/item_enums.h"
#include "config/config_single.h"

namespace hx {

/// What a relic does for the card that carries it, under the id of its item.
struct RelicsTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "relicssConfig";

    struct BaseAttribute_ : IGeneratorObject {
        std::string Attribute;
        int Num = 0;

        void Describe(Fields& fields) override;
    };

    int RelicsId = 0;
    std::vector<BaseAttribute_> BaseAttributes;
    int SkillId = 0;
    // Starts as `Error`, the enumerator with the value 0, and not as `None`, which stands for no
    // restriction.
    RelicEffectRuleType ExEffectRule{};
    std::string Desc;

    void Describe(Fields& fields) override;
};

struct RelicsTemplateExt : RelicsTemplate {
    // One entry for each of `BaseAttributes`, in the same order; empty until `OnInit` has run.
    std::vector<BattleAttribute> attributes;

    std::string DescriptionText() const;

    void OnInit() override;
};

class RelicsTemplateManager : public ConfigSingleExtend<RelicsTemplateManager, RelicsTemplateExt> {
public:
    static constexpr std::string_view NAME = "RelicsTemplateManager";
    static int GetId(const Row& row) { return row.RelicsId; }
};

}  // namespace hx
