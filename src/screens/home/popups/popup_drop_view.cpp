/*
 * Fills a popup with cells for received drops and makes them pop in after a short delay. OnSetData
 * creates the cells at zero scale, and RevealItems plays the reward sound and their clips once the
 * popup has been shown. Closing runs the opener's callback first, if there is one.
 */
#include "screens/home/popups/popup_drop_view.h"

#include "app/audio/audio_player_manager.h"
#include "app/base/game_define.h"
#include "battle/hud/popups/battle_report_view.h"
#include "battle/scene/views/list_item_view.h"
#include "config/constant_template.h"
#include "engine/scene/waits.h"
#include "engine/ui/controls/button.h"
#include "player/records/battle_statistics.h"
#include "screens/home/popups/gift_cells.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr float REVEAL_DELAY = 0.2f;

}  // namespace

REGISTER_COMPONENT(PopupDropView);

void PopupDropView::Describe(Fields& fields) {
    fields("listDropItemRoot", listDropItemRoot)("listDropItemTemplate", listDropItemTemplate);
    fields("btnClose", btnClose)("btnReport", btnReport);
}

void PopupDropView::OnSetData() {
    const auto model = Data().As<ViewModel>();
    // Without a view model no cells are added and the report button keeps the state it had.
    if (!model) return;
    btnReport->GetObject().SetActive(model->IsShowReport);
    InitDropItems(model->DropItems);
}

void PopupDropView::OnInitStart() {
    btnClose->onClick.Connect(*this, &PopupDropView::OnCloseClick);
    btnReport->onClick.Connect(*this, &PopupDropView::OnPopupBattleReport);
}

void PopupDropView::InitDropItems(const std::vector<DropItemData>& dropItems) {
    for (const DropItemData& item : dropItems) {
        // Ends the whole list rather than skipping one entry: a gift, a fruit, another in-battle
        // item and a second gift give two cells, the gift and the fruit.
        if (item.itemType == ItemType::InBattleItem && item.itemId != ConstantTemplateManager::Template().ITEM_FRUIT)
            return;
        AddHiddenGiftCell(*listDropItemTemplate, *listDropItemRoot, item);
    }
}

Routine PopupDropView::RevealItems() {
    co_await Wait(REVEAL_DELAY);
    AudioPlayerManager::Instance().PlayAudio(GameDefine::AUDIO_REWARD_ITEM);
    ItemAnim();
}

void PopupDropView::ItemAnim() const {
    // Goes through the children of the root, so whatever is placed under it needs a ClipPlayer.
    for (const Ref<Transform>& cell : listDropItemRoot->Children()) PopInGiftCell(*cell);
}

void PopupDropView::OnCloseClick() {
    if (const auto model = Data().As<ViewModel>(); model && model->CmdCallBack) model->CmdCallBack();
    Close();
}

void PopupDropView::OnPopupBattleReport() {
    const BattleReportView::ViewModel report{std::shared_ptr<BattleStatistics>(HeldBattleStatistics{})};
    UIManager::Instance().CreateAndShowPanelAsync<BattleReportView>(report);
}

}  // namespace hx
