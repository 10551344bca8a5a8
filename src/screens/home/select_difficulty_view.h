#pragma once

#include <vector>

#include "config/journey/journey_enums.h"
#include "engine/ui/pointer/pointer_event.h"
#include "ui/framework/ui_element.h"

namespace hx {

class Button;
class DifficultyDetailView;
class ScrollRect;
class UIIconBinder;

/// A strip of the unlocked difficulties, stepped through by arrows or swipes. A tap opens or closes the details.
/// It stays hidden until the player has left Simple behind.
class SelectDifficultyView final : public UIElement, public IPointerClickHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    bool CanShow() const { return _curDiff != StageDifficulty::Simple; }
    /// Chooses the difficulty of the next journey, and shows its details.
    void SetTo(StageDifficulty difficulty);
    void ScorllTo(StageDifficulty difficulty, float duration);
    void HideDetail();
    void QuickHideDetail();

    void OnPointerClick(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& /*event*/) override {}
    void OnEndDrag(const PointerEventData& event) override { OnPointerClick(event); }

    Ref<DifficultyDetailView> detailView;

protected:
    Task<> DoInit() override;
    void OnInitDone() override;
    void OnShowDone() override;

private:
    void AddIcon(StageDifficulty difficulty);
    void OnClickNext();
    void OnClickLast();
    /// Moves along the strip, and stops at its ends.
    void Step(int steps);

    Ref<Button> btnLast;
    Ref<Button> btnNext;
    Ref<ScrollRect> scroll;
    Ref<Transform> content;
    Ref<RectTransform> item;
    StageDifficulty _maxDiff = StageDifficulty::Simple;
    StageDifficulty _curDiff = StageDifficulty::Simple;
    std::vector<Ref<UIIconBinder>> _iconBinders;
    std::vector<StageDifficulty> _diff;
};

}  // namespace hx
