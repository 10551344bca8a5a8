#pragma once

#include <cstdint>
#include <functional>

#include "player/records/record_fwd.h"
#include "ui/framework/binding/list_view_base.h"

namespace hx {

class Button;
class CanvasGroup;
class ItemCell;
class Text;
class UIIconBinder;
struct DropItemData;
struct ItemTemplateExt;

/// One slot wherever items are listed. It also holds the rules by which its item is put on or taken off.
class ListItemView final : public UIElement {
public:
    /// What `CmdEquip` is asked to do.
    static constexpr int TAKE_RELIC_OFF = 0;
    static constexpr int PUT_RELIC_ON = 1;
    static constexpr int PUT_CONSUMABLE_ON = 2;
    static constexpr int TAKE_CONSUMABLE_OFF = 3;
    /// Values of `ItemInfo::code` while a list tells a cell of its new item.
    static constexpr int CODE_SLOT_FILLED = 1;
    static constexpr int CODE_REPLACED = 2;
    /// The `ItemInfo::type` of a sum of coins, whose count shows even where counts are hidden.
    static constexpr int TYPE_COIN_TROPHY = 99;

    struct ViewModel {
        /// It is given null for an empty slot.
        using Command = std::function<void(std::shared_ptr<ViewModel>)>;

        ViewModel(Command action, ItemPtr model)
            : Model(NewProperty(std::move(model))), CmdSelected(std::move(action)) {}

        /// The item's. This, `BattleItemId`, `Template` and `CmdEquip` are set by the cell that shows the slot.
        int64_t Id = 0;
        bool IsEmptySlot = false;
        /// A consumable that a card holds.
        bool IsEquipped = false;
        bool IsEnableDrag = false;
        bool IsDragging = false;
        int BattleItemId = 0;
        const ItemTemplateExt* Template = nullptr;
        SharedProperty<ItemPtr> Model;
        Command CmdSelected;
        std::function<void(int)> CmdEquip;
    };

    void Describe(Fields& fields) override;

    using UIElement::SetData;
    /// Draws the slot even when it is the one already bound.
    void SetData(const std::shared_ptr<ViewModel>& data);
    void SetData(int64_t uid, int configId, bool isNew, int count, int64_t belongTo);
    /// Shows the first item of a drop, and credits it to the player as a resource.
    void GetItemByDropTemplate(const DropItemData& itemData);

    /// Each ignores the operations of the other.
    static void EquipRemains(const ItemPtr& item, int op);
    static void EquipConsumable(const ItemPtr& item, int op);

private:
    void Awake() override;
    void OnSetData() override;
    void OnModelInfoChanged();
    void OnItemClick() const;

    void Draw(const ItemInfo& item);
    void DrawEmptySlot(ViewModel& model) const;
    void DrawQuality(const ItemTemplateExt& row) const;
    void DrawPartnerName() const;
    static std::string NameOf(const ItemTemplateExt& row);
    void DrawOwner(int64_t belongTo, bool isRelic) const;

    /// In the backpack, only equipment and partners have a frame.
    bool isInBackpack = false;
    Ref<Button> btnItem;
    Ref<ItemCell> itemCell;
    Ref<Text> txtName;
    Ref<Text> txtCount;
    Ref<CanvasGroup> cgContent;
    Ref<UIIconBinder> imgIcon;
    Ref<GameObject> objNew;
    Ref<GameObject> objEquipped;
    Ref<CanvasGroup> cgBelong;
    Ref<UIIconBinder> imgBelongAvatar;
    Ref<UIIconBinder> imgBelongAvatarFront;
    Ref<UIIconBinder> imgBelongAvatarBack;
    Ref<GameObject> objEmptySlot;
    Ref<CanvasGroup> cgEquipType;
    Ref<UIIconBinder> imgEquipQuality;
    Ref<UIIconBinder> imgEquipType;
    Ref<UIIconBinder> imgFrame;
    Connection _modelChanged;
};

/// A short row of item slots, such as a card's relics.
class ListItemListView final : public ListViewBase<ListItemView::ViewModel> {};

}  // namespace hx
