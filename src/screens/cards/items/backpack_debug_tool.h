#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

class Button;
class Dropdown;
class RoleTemplateExt;
class Toggle;

/// The backpack's panel for developers, which fills the player's record and opens encounters without playing to them.
/// It sits beside the `BackpackView`.
class BackpackDebugTool final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override { InitDebugTool(); }
    void InitDebugTool();
    void BindButtons();
    void ListRelics();
    void ListPartners();
    void AddPartners(const std::vector<const RoleTemplateExt*>& roles);
    /// Throws, to try out the reporting of errors.
    void TriggerCrash();

    void OnDebugRescuePartnerEvent();
    void OnDebugEvent();
    void OnDebugExploreEvent();
    void OnDebugShopEvent();
    void OnDebugPopupDropView();

    Ref<GameObject> objDebugTool;
    Ref<Dropdown> dropDown;
    Ref<Dropdown> dropDownPartner;
    Ref<Button> btnAddOne;
    Ref<Button> btnAddAllRelics;
    Ref<Button> btnAddMoney;
    Ref<Button> btnAddPartner;
    Ref<Button> btnAddAllPartner;
    /// These three are optional.
    Ref<Button> btnCrash;
    Ref<Button> btnConsumeEnergy;
    Ref<Toggle> tglShowFormationCellType;

    /// In the order of their dropdowns' options.
    std::vector<int> _itemIdList;
    std::vector<const RoleTemplateExt*> _itemIdListPartner;
};

}  // namespace hx
