#pragma once

#include "player/records/record_fwd.h"
#include "ui/framework/binding/list_view_base.h"

namespace hx {

class CanvasGroup;

/// One star of a level.
class ListStarItemView final : public UIElement {
public:
    struct ViewModel {
        int Index = 0;
        SharedProperty<bool> Visible = NewProperty(false);
        /// Whether the grey overlay covers the star.
        bool Enable = false;
    };

    void Describe(Fields& fields) override;
    void SetStarStatus(const ViewModel& model) const;

private:
    void OnSetData() override;

    /// Hides by deactivation, which closes the gap in a layout, instead of by alpha.
    bool isSetActive = false;
    Ref<CanvasGroup> cgStar;
    Ref<CanvasGroup> cgStarGray;
    Connection _visibleChanged;
};

/// A level as a row of up to three stars.
class ListStarView final : public ListViewBase<ListStarItemView::ViewModel> {
public:
    static constexpr int MAX_STARS = 3;

    /// A level above `MAX_STARS` changes nothing.
    void ShowLevel(int level);
    void SetGray(bool isGray);

private:
    /// Makes the three stars, hidden, at first use.
    const List& Stars();
};

}  // namespace hx
