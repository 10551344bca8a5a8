#pragma once

#include "engine/scene/behaviour.h"
#include "player/records/record_fwd.h"

namespace hx {

class Button;
class Image;
class ItemEquipView;
class ItemFeature;
class Text;

/// Everything about one piece of equipment, with buttons that pass the player's choice to the equipment screen.
/// It is the body of `PopupEquipmentDetailView`, and can also stand inside a screen.
class ItemEquipDetailView final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Refresh(const EquipmentPtr& info);

    /// Each is optional.
    Ref<Button> btnSale;
    Ref<Button> btnSetUp;
    Ref<Button> btnUnEquip;
    /// Raised once the piece has been put on or taken off.
    Signal<> wearChanged;

private:
    void Awake() override;
    void DrawWeaponSkill(int skillId) const;

    Ref<ItemEquipView> item;
    Ref<Text> equipName;
    /// The rolled attribute.
    Ref<Image> p_Icon1;
    Ref<Text> p_num;
    Ref<ItemFeature> feature;
    Ref<GameObject> weaponPage;
    Ref<Image> skillIcon;
    Ref<Text> skillTitle;
    Ref<Text> skillMessage;
    Ref<GameObject> armorPage;
    Ref<Text> armorMessage;
    Ref<Text> message;
    /// These two are optional.
    Ref<GameObject> isWearing;
    Ref<Text> salePrice;

    EquipmentPtr _info;
};

}  // namespace hx
