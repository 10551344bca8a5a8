/*
 * Declares a buff in two forms, the row as the table gives it and the data baked from it, plus the
 * manager and asset that serve them. The row owns its strings and lists, while the data holds
 * views, id lists, compiled formulas and pointers into other tables. Bake makes the second form
 * from the first, and the accessors then follow the stored pointers without a new lookup by id.
 * Optional parts are marked by a flag or by an id of 0, to be checked before the matching accessor
 * is used.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/base/attributes/attribute_type.h"
#include "battle/base/battle_enums.h"
#include "config/battle/alert_template.h"
#include "config/battle/buff_type_template.h"
#include "config/battle/target_select_template.h"
#include "config/battle/template_asset.h"
#include "config/battle/trigger_template.h"
#include "config/config_single.h"

namespace hx {

/// A state on a unit: it can change an attribute, ban behaviours, and fire effects and further buffs on a trigger.
struct BuffTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "BuffsConfig";

    // The key of the table, see GetId below. Several buffs can share one BuffId, which names only
    // their kind.
    int BuffUniqueId = 0;
    std::string Name;
    /// The kind, in the buff type table.
    int BuffId = 0;
    /// The attribute that the value of `Expression` is overlaid on.
    AttributeType TargetAttribute{};
    // Empty for a buff that computes no value.
    std::string Expression;
    BuffUpdateTiming UpdateTiming{};
    int BanBehaviour = 0;
    // 0 for no trigger.
    int TriggerId = 0;
    /// A formula that must hold for a target, and one that must hold before targets are chosen.
    std::string TriggerCondition;
    std::string PreTriggerCondition;
    /// 0 for the unit that carries the buff.
    int TargetSelectId = 0;
    std::vector<int> EffectIds;
    std::vector<int> BuffUniqueIds;
    // Qualified because the member has the same name as its type and hides it from here on.
    hx::DestroyType DestroyType{};
    bool DestroyWhenTrigger = false;
    bool DestroyWhenOwnerDead = false;
    bool ChangeTargetWhenSpecialDead = false;
    double LifeTime = 0;
    // 0 for no alert.
    int AlertId = 0;

    void Describe(Fields& fields) override;
};

// The baked form of a row. It does not own the text behind Name or the rows its raw pointers refer
// to, so these must outlive it and stay where they are.
struct BuffTemplateData {
    int BuffId = 0;
    int BuffUniqueId = 0;
    hx::DestroyType DestroyType{};
    bool DestroyWhenTrigger = false;
    bool DestroyWhenOwnerDead = false;
    bool ChangeTargetWhenSpecialDead = false;
    float LifeTime = 0;
    std::string_view Name;
    int TriggerId = 0;
    int BanBehaviour = 0;
    const hx::BuffTypeTemplateData* buffTypeTemplateDataReference = nullptr;
    IdList BuffUniqueIds;
    IdList EffectIds;
    bool HasExpressionParser = false;
    ExpressionReference expressionParserReference;
    AttributeType TargetAttribute{};
    int AlertId = 0;
    // Set for every row, since Bake turns a TargetSelectId of 0 into the self selection.
    const hx::TargetSelectTemplateData* targetSelectTemplateDataReference = nullptr;
    const hx::TriggerTemplateData* triggerTemplateDataReference = nullptr;
    // Null when AlertId is 0. There is no separate flag, so test AlertId.
    const AlertTemplateData* alertTemplateReference = nullptr;
    bool HasTriggerTemplateData = false;
    BuffUpdateTiming UpdateTiming{};
    ExpressionReference expressionTriggerConditionReference;
    ExpressionReference expressionPreTriggerConditionReference;
    bool HasConditionToTrigger = false;
    bool HasPreConditionToTrigger = false;

    // This and the next accessors share their names with the types they return, which is why the
    // types are written with hx::.
    const hx::BuffTypeTemplateData& BuffTypeTemplateData() const { return Follow(buffTypeTemplateDataReference); }
    const hx::TargetSelectTemplateData& TargetSelectTemplateData() const {
        return Follow(targetSelectTemplateDataReference);
    }
    // Meant for buffs with HasTriggerTemplateData; otherwise the pointer is still null.
    const hx::TriggerTemplateData& TriggerTemplateData() const { return Follow(triggerTemplateDataReference); }
    const AlertTemplateData& AlertTemplate() const { return Follow(alertTemplateReference); }
    // Check HasExpressionParser first, and for the two conditions below HasConditionToTrigger and
    // HasPreConditionToTrigger.
    const Expression& ExpressionParser() const { return Follow(expressionParserReference.get()); }
    const Expression& expressionTriggerCondition() const { return Follow(expressionTriggerConditionReference.get()); }
    const Expression& expressionPreTriggerCondition() const {
        return Follow(expressionPreTriggerConditionReference.get());
    }
    bool UpdateEachFrame() const { return UpdateTiming == BuffUpdateTiming::EachFrame; }

    static BuffTemplateData Bake(const BuffTemplate& row);
};

using BuffTemplateExt = BakedRow<BuffTemplate, BuffTemplateData>;

class BuffTemplateManager : public ConfigSingleExtend<BuffTemplateManager, BuffTemplateExt> {
public:
    static constexpr std::string_view NAME = "BuffTemplateManager";
    // Rows are keyed by the unique id, not by BuffId, which may repeat.
    static int GetId(const Row& row) { return row.BuffUniqueId; }
};

class BuffTemplateAsset : public TemplateAsset<BuffTemplateAsset, BuffTemplateManager, BuffTemplateData> {
public:
    static constexpr std::string_view NAME = "BuffTemplateAsset";
};

}  // namespace hx
