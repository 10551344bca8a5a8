/*
 * Loads the attribute table, bakes its rows and prepares two things for later lookups: a map from
 * attribute name to type, and a container that holds the defaults.
 * `BattleAttributeContainer::DefaultValue` takes its result from that container. A row's id serves
 * directly as enum value and slot index, which is why its range is checked.
 */
#include "config/battle/battle_attribute_template.h"

#include "battle/base/attributes/battle_attribute_container.h"
#include "config/language_template.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"

namespace hx {
namespace {

// Gives the number that changes nothing under the row's overlay: 0 when values are added, 1 when
// they are multiplied. A replacing overlay has no such number, so the row's default is used. For a
// default of 100 the three cases give 0, 1 and 100. An unknown overlay throws instead of baking a
// wrong number.
double NeutralValue(const BattleAttributeTemplate& row) {
    switch (row.OverlayType) {
        case OverlayType::NumAdd: return 0;
        case OverlayType::Mult: return 1;
        case OverlayType::Replace: return row.DefaultValue;
        default: throw Error("BattleAttributeTemplateData OverlayType Error: {0}", static_cast<int>(row.OverlayType));
    }
}

}  // namespace

void BattleAttributeTemplate::Describe(Fields& fields) {
    fields("AttributeId", AttributeId);
    fields("Attribute", Attribute);
    fields("DefaultValue", DefaultValue);
    fields("MaxValue", MaxValue);
    fields("OverlayType", OverlayType);
    fields("NameLanguage", NameLanguage);
    fields("IconPath", IconPath);
}

BattleAttributeTemplateData BattleAttributeTemplateData::Bake(const BattleAttributeTemplate& row) {
    BattleAttributeTemplateData data;
    data.DefaultValue = row.DefaultValue;
    data.MaxValue = static_cast<float>(row.MaxValue);
    data.OverlayType = row.OverlayType;
    data.AttributeId = static_cast<AttributeType>(row.AttributeId);
    data.DefaultOverlayNumber = NeutralValue(row);
    return data;
}

std::string BattleAttributeTemplateExt::Name() const { return LanguageTemplateManager::GetText(NameLanguage); }

void BattleAttributeTemplateExt::OnInit() {
    // `END` is itself refused: if it were 10, ids 0 to 9 would pass. An id outside the range would
    // address a slot that does not exist.
    if (AttributeId < 0 || AttributeId >= static_cast<int>(AttributeType::END)) {
        throw Error("BattleAttribute {0}: there is no such attribute slot", AttributeId);
    }
}

void BattleAttributeTemplateManager::OnInitFinish() {
    _defaultAttributeContainer = std::make_shared<BattleAttributeContainer>();
    for (const Row& row : Rows()) {
        const auto type = static_cast<AttributeType>(row.AttributeId);
        // `emplace` keeps the first entry and reports false for a repeated name, so a duplicate
        // stops the load instead of being silently dropped.
        if (!_dictAttributeStrToType.emplace(row.Attribute, type).second)
            config_errors::ThrowDuplicateKey(row.Attribute, NAME);
        // The table's default goes into `currentValue`, while `defaultValue` is 0: a row with a
        // default of 5 makes a slot with 0 and 5.
        _defaultAttributeContainer->SetElement(row.AttributeId, {.attributeType = type,
                                                                 .overlayType = row.OverlayType,
                                                                 .defaultValue = 0,
                                                                 .currentValue = static_cast<float>(row.DefaultValue)});
    }
    // Called after the loop, when the slots of all rows are in place.
    _defaultAttributeContainer->Init();
}

// Throws for an unknown name, so the caller need not test the result.
AttributeType BattleAttributeTemplateManager::GetAttributeType(std::string_view attributeString) const {
    const auto found = _dictAttributeStrToType.find(attributeString);
    if (found == _dictAttributeStrToType.end())
        throw Error("BattleAttributeTemplateManager 找不到这个属性: {0}", attributeString);
    return found->second;
}

}  // namespace hx
