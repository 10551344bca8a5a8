#pragma once

#include <vector>

#include "battle/scene/views/list_item_view.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class GridViewBindingAdapter;
class Image;
class ItemDetailsView;
class Toggle;
class TweenAnimation;

/// The journey's bag: a button that opens grids of the player's relics and trophies, in which a tap shows an item's
/// details. It lives inside another screen, which gives it a `ViewModel`.
class BackpackView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Common/Backpack.prefab";

    struct ViewModel {
        bool IsEnableItemDrag = false;
        /// Dims the screen while the bag is open.
        bool IsShowMask = false;
        bool IsAlwaysOpenBag = false;
    };

    void Describe(Fields& fields) override;

    /// Lets touches through the three catchers.
    void InitView();
    /// Hiding also clears the details; showing works only while the bag is open.
    Task<> HideItemDetails(bool isHideDetailPnl);
    /// Whether a relic, or with the flag a consumable too, has not been looked at yet.
    static bool HasNew(bool isContainConsumable);

private:
    using Slots = ListItemListView::List;

    void Awake() override;
    void OnSetData() override;

    void InitBackpack();
    /// The grid follows the items for as long as the result lives.
    Connection BindGrid(GridViewBindingAdapter& grid, ObservableList<ItemPtr>& items);
    void InitTrophies();
    std::shared_ptr<Slots> FillGrid(GridViewBindingAdapter& grid, const std::vector<ItemPtr>& items, bool canDrag);
    void AddItem(Slots& slots, const ItemPtr& item, bool isInsert, bool isEnableItemDrag);
    /// Completes the last row.
    void FillEmptySlot(Slots& slots, int maxCount);
    void OnItemsChanged(Slots& slots, int maxCount, const CollectionChange<ItemPtr>& change);

    void OnItemClick(const std::shared_ptr<ListItemView::ViewModel>& item);
    void OnClickDetailOutBlock() { HideItemDetails(true); }
    void OnToggleValueChanged(bool isOn);
    void OnClickBackpack();
    void SetBackpackStatus() const;
    bool AreDetailsShown() const { return _isShowItemDetails && _isBackpackOpen; }

    Ref<GridViewBindingAdapter> listRemainsView;
    Ref<GridViewBindingAdapter> listConsumablesView;
    Ref<GridViewBindingAdapter> listTrophyView;
    Ref<ItemDetailsView> viewItemDetails;
    /// Catchers: the first closes the bag, the other two hide the details.
    Ref<Button> btnBackpackBlock;
    Ref<Button> btnBackpackDetailBlock;
    Ref<Button> btnBackpackListBlock;
    Ref<GameObject> objMask;
    Ref<Button> btnBag;
    Ref<GameObject> objBagNormal;
    Ref<GameObject> objBagOpen;
    Ref<CanvasGroup> cgBackpackView;
    Ref<CanvasGroup> cgDetailsView;
    Ref<TweenAnimation> showDetailPanel;
    Ref<TweenAnimation> showPanel;
    Ref<Toggle> tglRemains;
    Ref<Toggle> tglConsumables;
    Ref<Toggle> tglTrophy;
    Ref<Image> redDot;

    ViewModel _options;
    /// The fewest slots that a grid shows.
    int _capacity = 0;
    bool _isBackpackOpen = false;
    bool _isShowItemDetails = false;
    Connection _relicsChanged;
    Connection _consumablesChanged;
};

}  // namespace hx
