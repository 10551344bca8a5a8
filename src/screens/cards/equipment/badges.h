#pragma once

#include <string_view>

#include "battle/base/battle_enums.h"
#include "ui/framework/ui_element.h"

namespace hx {

class Image;
class Text;

/// An attribute's icon and its value, rounded down.
class ItemAttributeSimple final : public UIElement {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Common/Attribute.prefab";

    void Describe(Fields& fields) override;
    void Refresh(int attId, float attValue) const;
    /// Throws for a name that is no attribute.
    void Refresh(std::string_view attStr, float attValue) const;

private:
    Ref<Image> imgIcon;
    Ref<Text> value;
};

/// The same, with what the next level adds.
class ItemAttribute final : public UIElement {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Partner/partnerAttribute.prefab";

    void Describe(Fields& fields) override;
    /// The gain shows only with `canUpgrade`.
    void Refresh(std::string_view attStr, float attValue, float nextLevel, bool canUpgrade) const;

private:
    Ref<Image> imgIcon;
    Ref<Image> imgUpgrade;
    Ref<Text> txtValue;
    Ref<Text> txtAddValue;
};

/// The icon and name of a damage type or an armour type.
class ItemFeature final : public Component {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Equipment/ItemEquipfeature.prefab";

    void Describe(Fields& fields) override;
    /// A weapon's damage type, or an armour's type.
    void RefreshEquipment(int configId) const;
    void RefreshDam(DamageType id) const;
    void RefreshDef(ArmorType id) const;

private:
    Ref<Image> imgIcon;
    Ref<Text> value;
};

}  // namespace hx
