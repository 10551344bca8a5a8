/*
 * Draws the part of a card that the small and the large cell share. A derived cell passes its view
 * model to DrawCard, which first lets TakeCard copy the card's id, role, name and status into it,
 * then applies the opacity, the overlay and the drag source, and last has DrawRole fill in the
 * role's picture, stars and icons. The model is therefore both input and output, and its written
 * fields can be relied on only after DrawCard has returned true. DrawRelics is a separate step
 * that needs a card.
 */
#include "battle/scene/views/hero_card_cell.h"

#include "app/base/util/utils.h"
#include "app/util/extension_text.h"
#include "battle/scene/views/card_cell.h"
#include "config/battle/role_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/records/card_info.h"
#include "ui/cells/list_star_item_view.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/widgets/ui_icon_binder.h"
#include "ui/framework/widgets/ui_skeleton_avatar.h"

namespace hx {

void HeroCardCell::Describe(Fields& fields) {
    fields("cgDefeatedMask", cgDefeatedMask)("avatar", avatar)("cgCard", cgCard)("imgAvatar", imgAvatar);
    fields("btnCard", btnCard)("cgStar", cgStar)("viewStar", viewStar)("cgStarElite", cgStarElite);
    fields("imgQuality", imgQuality)("imgQualityBottom", imgQualityBottom)("iconAttackType", iconAttackType);
    fields("txtName", txtName)("listItemListView", listItemListView);
}

bool HeroCardCell::DrawCard(HeroCardViewModel& model) const {
    const CardPtr card = model.ConfigId > 0 ? nullptr : model.Card();
    // This has to come before the drawing below, because the overlay and the drag source read the
    // status that TakeCard works out. A positive ConfigId wins over a card, and then the status
    // stays as the model brought it.
    if (card) TakeCard(model, *card);
    if (model.ConfigId > 0) model.Template = &RoleTemplateManager::Instance().Require(model.ConfigId);

    widget::SetOpaque(cgCard, !model.IsEmptySlot);
    widget::SetPresent(cgDefeatedMask, model.StatusEnum == CardStatusEnum::ResidualBlood);
    if (const Ref<CardCell> dragSource = GetComponent<CardCell>()) {
        dragSource->SetEnabled(model.IsEnableDrag);
        if (card) dragSource->BindData(card->id);
        if (card) dragSource->SetStatus(model.StatusEnum);
    }
    // With neither a card nor a role, Template may still be null, so the cell stops before reading
    // it.
    if (!card && model.ConfigId <= 0) return false;
    model.Quality = model.Template->JobLevel;
    DrawRole(*model.Template);
    return true;
}

void HeroCardCell::TakeCard(HeroCardViewModel& model, const CardInfo& card) {
    model.Id = card.id;
    model.Template = &RoleTemplateManager::Instance().Require(card.configId);
    model.Name = model.Template->FullName();
    // Health decides before the lineup does: a card with 0 health that is marked as in the lineup
    // gets IsLineup false and ResidualBlood. An empty slot never counts as dead.
    const bool isDead = card.currentHp <= 0 && !model.IsEmptySlot;
    model.IsLineup = card.isLineup && !isDead;
    if (isDead) {
        model.StatusEnum = CardStatusEnum::ResidualBlood;
    } else if (model.IsLineup) {
        model.StatusEnum = CardStatusEnum::Lineup;
    } else {
        model.StatusEnum = model.IsEmptySlot ? CardStatusEnum::Empty : CardStatusEnum::None;
    }
}

void HeroCardCell::DrawRole(const RoleTemplateExt& role) const {
    // A level equal to MAX_STARS still shows the ordinary stars; one above it switches to the
    // elite group.
    const bool isElite = role.JobLevel > ListStarView::MAX_STARS;
    Extension::SetTextValue(txtName, role.FullName());
    if (viewStar) viewStar->ShowLevel(role.JobLevel);
    widget::SetOpaque(cgStar, !isElite);
    widget::SetOpaque(cgStarElite, isElite);
    widget::SetSprite(imgQuality, role.JobLevel);
    widget::SetSprite(imgQualityBottom, role.JobLevel);
    widget::SetSprite(iconAttackType, static_cast<int>(role.AttackType));
    if (avatar) avatar->SetConfigId(role.RoleId);
    widget::SetSprite(imgAvatar, Utils::ConcatBundlePath(role.IconBundle, role.FullAvatar, "png"));
}

void HeroCardCell::DrawRelics(const CardInfo& card, const ListItemView::ViewModel::Command& onTap,
                              int leastSlots) const {
    if (!listItemListView) return;
    const auto slots = std::make_shared<ListItemListView::List>();
    // With 2 relics and leastSlots 3 the list gets one empty slot; with 4 relics it gets all 4,
    // since nothing is cut off.
    for (const ItemPtr& relic : *card.cardItems) slots->Add(std::make_shared<ListItemView::ViewModel>(onTap, relic));
    while (slots->Count() < leastSlots) slots->Add(std::make_shared<ListItemView::ViewModel>(onTap, nullptr));
    listItemListView->SetItems(slots);
}

}  // namespace hx
