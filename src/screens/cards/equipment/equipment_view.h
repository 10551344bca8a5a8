#pragma once

#include <vector>

#include "player/records/record_fwd.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class Button;
class EquipmentPackView;
class ItemAttributeSimple;
class ItemEquipView;
class ItemFeature;
class PopupEquipmentDetailView;
class PropertyResourceView;
class SkeletonGraphic;

/// The screen where the hero is given a weapon and armour, and surplus pieces are sold. Its cells and its detail
/// popup reach it through the messages of equipment_topics.h. Every change is saved.
class EquipmentView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Equipment/Equipment.prefab";

    void Describe(Fields& fields) override;

private:
    void OnInitStart() override;
    void OnShowDone() override;
    void OnCleanUp() override;
    void RegisterMessages();

    Task<> OnClickItem(EquipmentPtr info);
    void OnClickSetUp(const EquipmentPtr& info);
    void OnClickUnequip(const EquipmentPtr& info);
    void OnClickSale(const EquipmentPtr& info);
    void AfterSale(const EquipmentPtr& info, bool isConfirm);

    /// Puts the piece in its slot; what was there is the caller's to deal with.
    void SetUpEquip(const EquipmentPtr& info) const;
    /// Redraws the pack and the badges, and saves.
    void Commit() const;
    void UpdateAttribute() const;
    void UpdateFeature() const;
    void PlayEquipAnim(int id) const;

    Ref<PropertyResourceView> propertyResourceCoinView;
    Ref<Button> _btnQuit;
    Ref<Button> _btnBg;
    Ref<SkeletonGraphic> skeleton;
    Ref<EquipmentPackView> equipPackView;
    Ref<ItemEquipView> weapon;
    Ref<ItemEquipView> armor;
    /// Health, then attack.
    std::vector<Ref<ItemAttributeSimple>> attributes;
    /// The weapon's, then the armour's.
    std::vector<Ref<ItemFeature>> features;

    Ref<PopupEquipmentDetailView> _equipDetailView;
    bool _isOpeningDetails = false;
};

}  // namespace hx
