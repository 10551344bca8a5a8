#pragma once

#include <vector>

#include "config/journey/drop_item_data.h"
#include "screens/home/encounters/gift_event_model.h"
#include "ui/framework/window_popup.h"

namespace hx {

class Button;
class ListRestGoodsItemView;
class Text;
struct BonfireEventTemplateExt;

/// The bonfire: two ways to spend the rest, of which the player takes one.
class EventRestView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Event/Rest/EventRest.prefab";
    using ViewModel = GiftEventModel;

    void Describe(Fields& fields) override;

protected:
    /// Throws unless the group has exactly two options.
    void OnSetData() override;
    void OnInitStart() override;

private:
    Task<> OnItemClick(const BonfireEventTemplateExt* option);
    Task<> TakeEffect(const BonfireEventTemplateExt* option);
    Task<> GiveItem(int itemId, int count);
    Task<> GiveDrop(int dropId);
    /// The bonfire closes with the popup.
    Task<> ShowGifts(std::vector<DropItemData> gifts);
    void OnClose();

    std::vector<Ref<ListRestGoodsItemView>> listGoodsView;
    Ref<Text> txtSpeak;
    Ref<Button> btnClose;
    Ref<Button> btnMask;
    bool _isTaken = false;
};

}  // namespace hx
