/*
 * Gives developers a panel that writes straight to the player's record and opens encounter screens
 * with fixed arguments. `Start` sets the panel's visibility and, when the developer tools are
 * enabled, binds the buttons and fills two dropdowns. Each dropdown has a parallel list, and a
 * button turns the selected position into an entry of that list. The encounter methods are not
 * bound to buttons here but registered as named actions in `Describe`.
 */
#include "screens/cards/items/backpack_debug_tool.h"

#include "app/base/logging/log_manager.h"
#include "app/gm_manager.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "battle/scene/lineup/hex_formation.h"
#include "config/battle/role_template.h"
#include "config/collection/battle_item_template.h"
#include "config/collection/item_template.h"
#include "config/language_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/toggle.h"
#include "player/me.h"
#include "screens/cards/partners/evolution.h"
#include "screens/cards/partners/popup_rescue_partner_view.h"
#include "screens/home/encounters/event_explore_view.h"
#include "screens/home/encounters/event_rest_view.h"
#include "screens/home/encounters/event_shop_view.h"
#include "screens/home/popups/popup_drop_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<BackpackDebugTool>();

constexpr int MONEY_STEP = 100;
constexpr float RESCUE_HP = 8000;
constexpr int BONFIRE_GROUP = 102;
constexpr int EXPLORE_GROUP = 101;
constexpr int RECRUIT_GROUP = 103;

}  // namespace

REGISTER_COMPONENT(BackpackDebugTool);

void BackpackDebugTool::Describe(Fields& fields) {
    fields("objDebugTool", objDebugTool)("dropDown", dropDown)("dropDownPartner", dropDownPartner);
    fields("btnAddOne", btnAddOne)("btnAddAllRelics", btnAddAllRelics)("btnAddMoney", btnAddMoney);
    fields("btnAddPartner", btnAddPartner)("btnAddAllPartner", btnAddAllPartner)("btnCrash", btnCrash);
    fields("btnConsumeEnergy", btnConsumeEnergy)("tglShowFormationCellType", tglShowFormationCellType);
    // These methods are reached by their registered names, so a string and whatever refers to it
    // must change together.
    fields.Action("OnDebugRescuePartnerEvent", this, &BackpackDebugTool::OnDebugRescuePartnerEvent);
    fields.Action("OnDebugEvent", this, &BackpackDebugTool::OnDebugEvent);
    fields.Action("OnDebugExploreEvent", this, &BackpackDebugTool::OnDebugExploreEvent);
    fields.Action("OnDebugShopEvent", this, &BackpackDebugTool::OnDebugShopEvent);
    fields.Action("OnDebugPopupDropView", this, &BackpackDebugTool::OnDebugPopupDropView);
}

void BackpackDebugTool::InitDebugTool() {
    GMManager& developer = GMManager::Instance();
    // At the start both flags must hold; after that the panel follows the `IsViewOpen` of each
    // event.
    objDebugTool->SetActive(developer.IsEnable() && developer.IsViewOpen());
    developer.eventCenter.Subscribe<GMManager::GMEventSwitchViewOpen>(
        this, [this](GMManager::GMEventSwitchViewOpen event) { objDebugTool->SetActive(event.IsViewOpen); });
    // Without the tools there is no need to bind handlers or to walk the template tables.
    if (!developer.IsEnable()) return;
    BindButtons();
    ListRelics();
    ListPartners();
}

void BackpackDebugTool::BindButtons() {
    // Skips a button that is null, so a prefab without the optional ones still binds the rest.
    const auto bind = [this](const Ref<Button>& button, std::function<void()> action) {
        if (button) button->onClick.Connect(*this, std::move(action));
    };
    bind(btnCrash, [this] { TriggerCrash(); });
    bind(btnAddMoney, [] { Me::Instance().AddResourceValue(PropertyResourceType::Currency, MONEY_STEP); });
    // Energy is spent by adding a negative amount, one per tap.
    bind(btnConsumeEnergy, [] { Me::Instance().AddResourceValue(PropertyResourceType::Energy, -1); });
    // A dropdown value of 1 picks `_itemIdList[1]`. The list is still empty while this is bound,
    // which does no harm because it is read at the tap.
    bind(btnAddOne, [this] { Me::Instance().AddItem(At(_itemIdList, dropDown->Value()), 1); });
    bind(btnAddAllRelics, [this] {
        for (const int id : _itemIdList) Me::Instance().AddItem(id, 1);
    });
    // The braces make a list of one, so that a single partner and all of them take the same path.
    bind(btnAddPartner, [this] { AddPartners({At(_itemIdListPartner, dropDownPartner->Value())}); });
    bind(btnAddAllPartner, [this] { AddPartners(_itemIdListPartner); });
    if (!tglShowFormationCellType) return;
    // The lineup is looked up at each change and not captured, so the toggle acts on the one that
    // is current then.
    tglShowFormationCellType->onValueChanged.Connect(
        *this, [](bool isOn) { BattleLineup::Current()->HexFormation()->SwitchCellTypeGizmosShow(isOn); });
}

// An option and its id are added together, after both filters, which keeps their positions equal.
// If the second of three templates is rejected, the third becomes option 1 and its id lands at
// index 1.
void BackpackDebugTool::ListRelics() {
    dropDown->ClearOptions();
    for (const ItemTemplateExt* item : ItemTemplateManager::Instance().GetTemplates()) {
        // Also keeps ids of zero or less from reaching the `Require` below.
        if (item->Type != ItemType::InBattleItem || item->BattleItemId <= 0) continue;
        if (BattleItemTemplateManager::Instance().Require(item->BattleItemId).Type != BattleItemType::Relic) continue;
        // The names are listed in Chinese, whatever language the game is set to.
        dropDown->AddOption(LanguageTemplateManager::GetText(item->TextId, LanguageType::Chinese));
        // This is the battle item's id, and it is what the buttons later pass to `AddItem`.
        _itemIdList.push_back(item->BattleItemId);
    }
}

void BackpackDebugTool::ListPartners() {
    dropDownPartner->ClearOptions();
    for (const RoleTemplateExt* role : RoleTemplateManager::Instance().GetTemplates()) {
        if (role->Type != RoleType::Partner) continue;
        dropDownPartner->AddOption(role->Name);
        // Keeps pointers to the manager's templates and not copies, so they must outlive this
        // panel.
        _itemIdListPartner.push_back(role);
    }
}

void BackpackDebugTool::AddPartners(const std::vector<const RoleTemplateExt*>& roles) {
    // The lineup bars are refreshed once after the whole list, not once per partner.
    for (const RoleTemplateExt* role : roles) Me::Instance().AddCardItem(role, 1, true);
    RefreshLineupBars();
}

void BackpackDebugTool::TriggerCrash() {
    // Logged before the throw, so that the log shows the error was asked for.
    LOG.Info("[Crash].崩溃测试");
    throw Error("The crash test was triggered");
}

// Opens the popup with a null first argument and a fixed health, so no encounter has to be reached
// first.
void BackpackDebugTool::OnDebugRescuePartnerEvent() {
    UIManager::Instance().CreateAndShowPanelAsync<PopupRescuePartnerView>(
        PopupRescuePartnerView::ViewModel(nullptr, RESCUE_HP));
}

void BackpackDebugTool::OnDebugEvent() {
    UIManager::Instance().CreateAndShowPanelAsync<EventRestView>(
        EventRestView::ViewModel{nullptr, nullptr, BONFIRE_GROUP, {}});
}

void BackpackDebugTool::OnDebugExploreEvent() {
    UIManager::Instance().CreateAndShowPanelAsync<EventExploreView>(
        EventExploreView::ViewModel{nullptr, nullptr, EXPLORE_GROUP, {}});
}

void BackpackDebugTool::OnDebugShopEvent() {
    // Unlike the other encounters, this one also names its prefab, which `LocationOf` derives from
    // "EventRecruit".
    UIManager::Instance().CreateAndShowPanelAsync<EventShopView>(
        EventShopView::LocationOf("EventRecruit"), EventShopView::ViewModel{nullptr, RECRUIT_GROUP, 0, {}}, nullptr);
}

void BackpackDebugTool::OnDebugPopupDropView() {
    // Eight entries fill the popup with varied content in one go. They are only passed to the
    // popup; this method adds nothing to the player's record.
    const std::vector<DropItemData> oneOfEachKind{{2, 100},     {3, 9999},    {10001, 2},  {10009, 1},
                                                  {1011000, 1}, {2042000, 2}, {102101, 2}, {103103, 1}};
    UIManager::Instance().CreateAndShowPanelAsync<PopupDropView>(
        PopupDropView::DIALOG_LOCATION, PopupDropView::ViewModel{nullptr, oneOfEachKind, false}, nullptr);
}

}  // namespace hx
