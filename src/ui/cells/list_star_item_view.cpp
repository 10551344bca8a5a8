/*
 * Shows a level as a row of stars. `ListStarView` owns one view model per star and changes its
 * `Visible` property; each cell listens to that property and redraws itself, so the list is not
 * rebuilt when the level changes.
 */
#include "ui/cells/list_star_item_view.h"

#include "engine/ui/canvas_group.h"
#include "ui/cells/optional_widgets.h"

namespace hx {

REGISTER_COMPONENT(ListStarItemView);
REGISTER_COMPONENT(ListStarView);

void ListStarItemView::Describe(Fields& fields) {
    fields("isSetActive", isSetActive)("cgStar", cgStar)("cgStarGray", cgStarGray);
}

void ListStarItemView::OnSetData() {
    _visibleChanged.Disconnect();
    const auto model = Data().As<ViewModel>();
    if (!model) return;
    SetStarStatus(*model);
    _visibleChanged = model->Visible->ValueChanged.Connect([this] {
        if (!IsDestroyed()) SetStarStatus(*Data().As<ViewModel>());
    });
}

void ListStarItemView::SetStarStatus(const ViewModel& model) const {
    // Both helpers take the same arguments, so the choice is made once for the star and its
    // overlay.
    const auto show = isSetActive ? widget::SetShown<CanvasGroup> : widget::SetOpaque;
    show(cgStar, model.Visible->Value());
    // A hidden star hides its overlay too, even while `Enable` is set.
    show(cgStarGray, model.Visible->Value() && model.Enable);
}

const ListStarView::List& ListStarView::Stars() {
    if (!Items()) {
        const auto stars = std::make_shared<List>();
        for (int index = 0; index < MAX_STARS; ++index) {
            stars->Add(std::make_shared<ListStarItemView::ViewModel>(ListStarItemView::ViewModel{.Index = index}));
        }
        SetItems(stars);
    }
    return *Items();
}

void ListStarView::ShowLevel(int level) {
    if (level > MAX_STARS) return;
    // Indexes count from 0: level 2 shows stars 0 and 1 and hides 2, and level 0 hides all three.
    for (const auto& star : Stars()) star->Visible->SetValue(star->Index < level);
}

void ListStarView::SetGray(bool isGray) {
    for (const auto& star : Stars()) {
        star->Enable = isGray;
        // `Enable` is a plain field without an event, so the unchanged visibility is forced
        // through to make the cells redraw.
        star->Visible->ForceValue(star->Visible->Value());
    }
}

}  // namespace hx
