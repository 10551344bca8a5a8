#pragma once

#include <cstdint>
#include <string>

#include "battle/scene/views/card_status_enum.h"
#include "battle/scene/views/list_item_view.h"

namespace hx {

class ListStarView;
class RoleTemplateExt;
class UISkeletonAvatar;

/// What a card cell shows: one of the player's cards, or a role of the table.
struct HeroCardViewModel {
    /// Null for a role.
    CardPtr Card() const { return Model ? Model->Value() : nullptr; }

    /// Above 0 it is the role to show, instead of a card.
    int ConfigId = 0;
    SharedProperty<CardPtr> Model;
    bool IsEmptySlot = false;
    bool IsEnableDrag = false;
    /// Set by the drag source; taps are ignored meanwhile.
    bool IsDragging = false;

    // The cell writes these when it shows the card.
    int64_t Id = 0;
    std::string Name;
    bool IsLineup = false;
    int Quality = 0;
    CardStatusEnum StatusEnum = CardStatusEnum::None;
    const RoleTemplateExt* Template = nullptr;
};

/// What the small and the large card have in common: name, portrait, frame, stars, relics and the defeated overlay.
class HeroCardCell : public UIElement {
public:
    void Describe(Fields& fields) override;

protected:
    /// Draws the model's role and, for a card, works out its status. False when there is neither.
    bool DrawCard(HeroCardViewModel& model) const;
    /// One slot for each relic, and empty ones up to `leastSlots`.
    void DrawRelics(const CardInfo& card, const ListItemView::ViewModel::Command& onTap, int leastSlots) const;

    Ref<UIIconBinder> imgAvatar;
    Ref<Button> btnCard;
    Ref<ListStarView> viewStar;
    Ref<UIIconBinder> imgQuality;
    Ref<UIIconBinder> imgQualityBottom;
    Ref<Text> txtName;

private:
    void DrawRole(const RoleTemplateExt& role) const;
    static void TakeCard(HeroCardViewModel& model, const CardInfo& card);

    Ref<CanvasGroup> cgDefeatedMask;
    Ref<UISkeletonAvatar> avatar;
    Ref<CanvasGroup> cgCard;
    Ref<CanvasGroup> cgStar;
    Ref<CanvasGroup> cgStarElite;
    Ref<UIIconBinder> iconAttackType;
    Ref<ListItemListView> listItemListView;
};

}  // namespace hx
