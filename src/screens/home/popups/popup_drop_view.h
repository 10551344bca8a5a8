#pragma once

#include <functional>
#include <vector>

#include "config/journey/drop_item_data.h"
#include "engine/scene/routine.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class Button;
class ListItemView;

/// Lists the items that the player has just received. Storing them is the opener's business.
class PopupDropView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Drop/PopupDrop.prefab";
    /// A smaller variant, for showing over another popup.
    static constexpr std::string_view DIALOG_LOCATION = "Assets/Package/UI/Popup/Drop/PopupDropDialog.prefab";

    struct ViewModel {
        /// Called just before the popup closes; may be empty.
        std::function<void()> CmdCallBack;
        /// The list ends at the first entry, other than fruit, whose `itemType` is InBattleItem.
        std::vector<DropItemData> DropItems;
        bool IsShowReport = true;
    };

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }

    /// Pops the cells in again.
    void Test() { ItemAnim(); }

protected:
    void OnSetData() override;
    void OnInitStart() override;
    void OnShowDone() override { RevealItems(); }

private:
    void InitDropItems(const std::vector<DropItemData>& dropItems);
    Routine RevealItems();
    void ItemAnim() const;
    void OnCloseClick();
    void OnPopupBattleReport();

    Ref<Transform> listDropItemRoot;
    Ref<ListItemView> listDropItemTemplate;
    Ref<Button> btnClose;
    Ref<Button> btnReport;
};

}  // namespace hx
