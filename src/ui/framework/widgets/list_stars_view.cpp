/*
 * Shows a row of slots whose star and highlight are separate objects; the row switches whole
 * slots, and each slot its own two.
 */
#include "ui/framework/widgets/list_stars_view.h"

namespace hx {

REGISTER_COMPONENT(ListStarViewItem);
REGISTER_COMPONENT(ListStarsView);

void ListStarViewItem::Describe(Fields& fields) { fields("star", star)("startHighlight", startHighlight); }

void ListStarViewItem::SetHighlight(bool isHighlight) {
    startHighlight->SetActive(isHighlight);
    if (isHighlight) SetStarVisible(false);
}

void ListStarsView::Describe(Fields& fields) { fields("stars", stars); }

void ListStarsView::SetStarCount(int totalStarCount, int visibleCount) {
    // With five slots, counts of 3 and 2 show slots 0 to 2 and fill 0 and 1. Highlights stay as
    // they were.
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->GetObject().SetActive(i < totalStarCount);
        stars[i]->SetStarVisible(i < visibleCount);
    }
}

}  // namespace hx
