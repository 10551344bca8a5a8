#pragma once

#include <memory>
#include <vector>

#include "battle/scene/views/formation_actor_info_view_model.h"
#include "player/records/record_fwd.h"
#include "ui/framework/ui_element.h"

namespace hx {

class CanvasGroup;
class ListItemListView;
class ListItemView;
class Slider;
class TweenAnimation;
class UIIconBinder;

/// The bar that goes with a lineup model: its life, its relics, whether it can evolve, and the relic that it needs to.
/// It stays hidden while it has only the life to tell.
class FormationActorInfoView final : public UIElement {
public:
    using ViewModel = FormationActorInfoViewModel;

    static constexpr std::string_view LOCATION = "Assets/Package/UI/Battle/Common/FormationActorInfo.prefab";

    void Describe(Fields& fields) override;

    std::shared_ptr<ViewModel> GetViewModel() const { return Data().As<ViewModel>(); }
    /// Stops following the card and the view model.
    void Destroyed() { _subscriptions.clear(); }

private:
    void Awake() override;
    void Start() override { SetRelicView(); }
    void OnSetData() override;
    void OnCleanUp() override { Destroyed(); }
    void OnDestroy() override { Destroyed(); }

    void InitViewModel(ViewModel& viewModel);
    void ShowLife(ViewModel& viewModel) const;
    void IsCanEvolution(ViewModel& viewModel) const;
    void IsNeedRelic();
    void HaveRelic(const ItemInfo& item) const;
    void SetRelicView();

    void OnVisibleChanged();
    void OnUpdatePosition();
    void OnRefresh(bool checkCanEvolution);
    void OnHover(bool isHover);

    Ref<CanvasGroup> canvasGroup;
    Ref<ListItemListView> listItemListView;
    Ref<Slider> sliderLife;
    /// The markers: it can evolve; it needs the relic that `iconRelic` shows.
    Ref<GameObject> objUp;
    Ref<GameObject> objRelic;
    Ref<UIIconBinder> iconRelic;
    /// The slots that pop out under a dragged item, one for each relic that can be worn.
    Ref<CanvasGroup> cgHoverRelicItemsContainer;
    std::vector<Ref<ListItemView>> hoverRelicItems;
    Ref<TweenAnimation> showPanel;
    /// What stands over the model's head; the rest of the bar is at its feet.
    Ref<RectTransform> overhead;

    CardPtr _card;
    int _evolutionNeedRelicId = 0;
    /// It is shown only for the sake of a hover.
    bool _prevInvisible = false;
    std::vector<Connection> _subscriptions;
};

}  // namespace hx
