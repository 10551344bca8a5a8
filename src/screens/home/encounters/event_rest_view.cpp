/*
 * Offers the two options of a bonfire group and applies the one the player picks. OnSetData gives
 * each cell a callback that leads to OnItemClick, which lets a single choice through and has
 * TakeEffect carry it out. Healing and energy close the view at once, whereas items and drops
 * first show a popup whose closing closes the view. After the effect, the stage is marked finished
 * and `FinishCallBack` is called; `CloseCallBack` belongs to closing and also runs when nothing
 * was chosen.
 */
#include "screens/home/encounters/event_rest_view.h"

#include <algorithm>

#include "config/collection/item_template.h"
#include "config/journey/bonfire_event_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "screens/home/encounters/host_line.h"
#include "screens/home/encounters/list_rest_goods_item_view.h"
#include "screens/home/popups/popup_drop_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr size_t OPTION_COUNT = 2;
/// The `Params1` of a heal that works.
constexpr int WHOLE_TEAM = 1;
// Heal amounts are given in ten-thousandths of the maximum, so 10000 is a full heal.
constexpr double PER_TEN_THOUSAND = 0.0001;

/// The fallen are healed too.
void HealTeam(int tenThousandths) {
    const Me& me = Me::Instance();
    for (const SharedList<CardPtr>& cards : {me.GetPlayerHeroes(), me.GetCards()}) {
        for (const CardPtr& card : *cards) {
            // With `maxHp` 200 and 3000 ten-thousandths the gain is 60: a card at 50 rises to 110,
            // and one at 160 would reach 220 but is held at 200.
            const double healed = card->currentHp + card->maxHp * tenThousandths * PER_TEN_THOUSAND;
            card->currentHp = std::max(0.0, std::min(healed, card->maxHp));
        }
    }
}

}  // namespace

REGISTER_COMPONENT(EventRestView);

void EventRestView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("listGoodsView", listGoodsView)("txtSpeak", txtSpeak)("btnClose", btnClose)("btnMask", btnMask);
}

void EventRestView::OnSetData() {
    const auto model = Data().As<ViewModel>();
    if (!model) return;
    const auto options = BonfireEventTemplateManager::Instance().GetByGroup(model->Group);
    // Checked before any cell is filled, so a group of the wrong size never shows half a choice.
    if (options.size() != OPTION_COUNT) throw Error("篝火界面选项数不正确.");

    using CellModel = ListRestGoodsItemView::ViewModel;
    const auto onSelected = [self = Ref<EventRestView>(this)](const CellModel& cell) {
        if (self) self->OnItemClick(cell.Template);
    };
    for (int index = 0; const BonfireEventTemplateExt* option : options) {
        At(listGoodsView, index++)->SetData(CellModel{onSelected, option});
    }
    ShowHostLine(*txtSpeak, model->Speak);
}

void EventRestView::OnInitStart() {
    btnClose->onClick.Connect(*this, &EventRestView::OnClose);
    btnMask->onClick.Connect(*this, &EventRestView::OnClose);
}

// The flag is set before the first await, so a second tap, on either option, is ignored while the
// effect runs. The model is fetched up front because the effect may already have closed the view
// by the time `FinishCallBack` is due.
Task<> EventRestView::OnItemClick(const BonfireEventTemplateExt* option) {
    if (std::exchange(_isTaken, true)) co_return;
    const auto model = Data().As<ViewModel>();
    co_await TakeEffect(option);
    StageManager::Instance().CurEventIsFinished = true;
    if (model->FinishCallBack) model->FinishCallBack();
}

// The meaning of the parameters depends on the type: a heal reads its target and its
// ten-thousandths, an item its id and count, a drop just the drop id, and energy just the amount.
Task<> EventRestView::TakeEffect(const BonfireEventTemplateExt* option) {
    switch (option->Type) {
        case BonfireEffectType::Heal:
            if (option->Params1 != WHOLE_TEAM) return {};
            HealTeam(option->Params2);
            OnClose();
            return {};
        case BonfireEffectType::Item: return GiveItem(option->Params1, option->Params2);
        case BonfireEffectType::PartnerDrop:
        case BonfireEffectType::RelicDrop: return GiveDrop(option->Params1);
        case BonfireEffectType::Energy:
            Me::Instance().AddResourceValue(PropertyResourceType::Energy, option->Params1);
            OnClose();
            return {};
        default: return {};
    }
}

Task<> EventRestView::GiveItem(int itemId, int count) {
    const ItemTemplateExt* item = ItemTemplateManager::Instance().GetItemTemplate(itemId);
    if (!item) return {};
    // Resource items use the same number as item id and as resource type, which is what allows
    // this cast. The value is used as a resource only when the test below holds; other items go in
    // by id.
    const auto resource = static_cast<PropertyResourceType>(itemId);
    if (item->Type == ItemType::Currency || resource == PropertyResourceType::Currency) {
        Me::Instance().AddResourceValue(resource, count);
    } else {
        Me::Instance().AddItem(itemId, count);
    }
    return ShowGifts({{.itemId = itemId, .count = count}});
}

// The drop is rolled once, and the same result is shown and then added. ShowGifts receives a copy,
// so the item types it blanks are still intact in the gifts passed to AddDropItem.
Task<> EventRestView::GiveDrop(int dropId) {
    const std::vector<DropItemData> gifts = RollGifts(dropId);
    co_await ShowGifts(gifts);
    for (const DropItemData& gift : gifts) Me::Instance().AddDropItem(gift);
}

Task<> EventRestView::ShowGifts(std::vector<DropItemData> gifts) {
    for (DropItemData& gift : gifts) gift.itemType = {};  // under its own type, a relic would end the popup's list
    const auto onClosed = [self = Ref<EventRestView>(this)] {
        if (self) self->OnClose();
    };
    PopupDropView::ViewModel model{onClosed, std::move(gifts), false};
    co_await UIManager::Instance().CreateAndShowPanelAsync<PopupDropView>(std::move(model));
}

// Reached from both buttons, from the popup's callback and from TakeEffect. The guard keeps
// `CloseCallBack` from running again while the view is already closing.
void EventRestView::OnClose() {
    if (IsClosing()) return;
    if (const auto model = Data().As<ViewModel>(); model && model->CloseCallBack) model->CloseCallBack();
    Close();
}

}  // namespace hx
