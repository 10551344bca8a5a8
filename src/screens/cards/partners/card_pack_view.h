#pragma once

#include <functional>

#include "engine/ui/pointer/pointer_event.h"
#include "screens/cards/partners/card_roster.h"

namespace hx {

class ListViewBindingAdapter;
class TweenAnimation;

/// The strip of the player's partners. An arrow pulses at either end while a card that can evolve is out of view on
/// that side. It lives inside another screen, which gives it a `ViewModel` and makes the first `OnCardsSort`.
class CardPackView final : public UIElement, public IPointerDownHandler {
public:
    struct ViewModel {
        enum class SceneTypeEnum { Formation, Shop, Explore, Rescue };

        SceneTypeEnum SceneType = SceneTypeEnum::Formation;
        bool IsEnableItemDrag = false;
        /// Looks for dead cards as soon as it is bound.
        bool IsCalculateRevive = false;
        /// Told after each such look whether there is one.
        std::function<void(bool)> OnCallback{};
        /// Called when the details popup has changed a card.
        std::function<void()> OnRefreshEvent{};
    };

    void Describe(Fields& fields) override;

    void OnCardsSort() { _roster.Sort(); }
    /// Stops following the player's cards, the scrolling and the battle scene.
    void UnBindCardInfoChange();

    /// With the flag, dead cards also open the revive popup.
    Task<> CalculateCardsContainsDead(bool isPopupAuto);
    void OnRevivePopupReturn(bool isRevive);
    /// Revives every dead card.
    void OnRevive();

    /// Passes the press on to the catcher that closes the backpack's details, if that lies beneath.
    void OnPointerDown(const PointerEventData& event) override;

    Ref<ListViewBindingAdapter> listHeroCardsView;

private:
    enum class Sides { Both, LeftOnly, RightOnly };

    void Awake() override;
    void Update() override;
    void LateUpdate() override { OnSyncTitlePosition(); }
    void OnSetData() override;

    void StatisticsTeamLineup() const;
    void OnSyncTitlePosition() const;
    void OnPopupReturn();
    Task<> OnScrollPositionChanged(double position);
    void CalculateCardsOutOfViewContainsEvolutionCard(Sides sides) const;

    Ref<Text> txtTeamCount;
    Ref<TweenAnimation> aniLeftArrow;
    Ref<TweenAnimation> aniRightArrow;

    CardRoster _roster;
    ViewModel _options;
    bool _isScrolling = false;
};

}  // namespace hx
