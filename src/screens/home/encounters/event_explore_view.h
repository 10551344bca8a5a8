#pragma once

#include "engine/scene/routine.h"
#include "screens/home/encounters/explore_answer.h"
#include "screens/home/encounters/gift_event_model.h"
#include "ui/framework/window_popup.h"

namespace hx {

class Button;
class EventExploreAnswerItem;
class ListItemView;
class PropertyResourceView;
class Text;
struct ExploreEventTemplateExt;

/// The explorer's question of the day. It stays the same until it is answered, which can be done once.
class EventExploreView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Event/Explore/EventExplore.prefab";
    using ViewModel = GiftEventModel;
    using ItemData = ExploreAnswer;

    void Describe(Fields& fields) override;

protected:
    void OnInitStart() override;
    void OnCleanUp() override;

private:
    /// Throws when the view has none.
    const ViewModel& Model() const;
    void SetExploreEvent(const ExploreEventTemplateExt& question);
    void AddAnswer(const ItemData& answer);
    void OnAnswerItemClick(const EventExploreAnswerItem& item);
    void GiveDrop(const ItemData& answer);
    void OnPurchaseSuccess();
    Routine PlayItemsAnim();
    Task<> OnCloseClick();

    Ref<PropertyResourceView> propertyResourceCurrencyView;
    Ref<Transform> answersParent;
    Ref<GameObject> answerTemplate;
    Ref<Text> _txtSpeak;
    Ref<Text> _txtEventTitle;
    Ref<Text> _txtEventDescription;
    Ref<GameObject> dropItmePanel;
    Ref<Transform> listDropItemRoot;
    Ref<ListItemView> listDropItemTemplate;
    /// Optional. It is shortened when there are no items to show.
    Ref<RectTransform> rtInnerBg;
    Ref<Button> btnMask;
    Ref<Button> btnClose;
};

}  // namespace hx
