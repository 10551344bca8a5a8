#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "battle/base/attributes/attribute_type.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

class BattleAttributeContainer;

/// One attribute slot: its name in other tables, its starting value, its cap and how values stack on it.
struct BattleAttributeTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "battleAttributesConfig";

    /// An `AttributeType`.
    int AttributeId = 0;
    std::string Attribute;
    double DefaultValue = 0;
    /// 0 or less for no cap.
    double MaxValue = 0;
    hx::OverlayType OverlayType{};
    std::string NameLanguage;
    std::string IconPath;

    void Describe(Fields& fields) override;
};

struct BattleAttributeTemplateData {
    AttributeType AttributeId{};
    double DefaultValue = 0;
    float MaxValue = 0;
    hx::OverlayType OverlayType{};
    /// The value whose overlay changes nothing.
    double DefaultOverlayNumber = 0;

    static BattleAttributeTemplateData Bake(const BattleAttributeTemplate& row);
};

struct BattleAttributeTemplateExt : BakedRow<BattleAttributeTemplate, BattleAttributeTemplateData> {
    std::string Name() const;

    void OnInit() override;
};

class BattleAttributeTemplateManager
    : public ConfigSingleExtend<BattleAttributeTemplateManager, BattleAttributeTemplateExt> {
public:
    static constexpr std::string_view NAME = "BattleAttributeTemplateManager";
    static int GetId(const Row& row) { return row.AttributeId; }

    /// Throws for a name that no row has; case matters.
    AttributeType GetAttributeType(std::string_view attributeString) const;

    /// The table's starting values, which every unit's attributes begin as a copy of.
    const BattleAttributeContainer& DefaultAttributeContainer() const { return *_defaultAttributeContainer; }

private:
    void OnInitFinish() override;

    std::map<std::string_view, AttributeType> _dictAttributeStrToType;
    std::shared_ptr<BattleAttributeContainer> _defaultAttributeContainer;
};

class BattleAttributeTemplateAsset
    : public TemplateAsset<BattleAttributeTemplateAsset, BattleAttributeTemplateManager, BattleAttributeTemplateData> {
public:
    static constexpr std::string_view NAME = "BattleAttributeTemplateAsset";
};

}  // namespace hx
