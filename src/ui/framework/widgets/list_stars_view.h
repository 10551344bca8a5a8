#pragma once

#include <vector>

#include "ui/framework/ui_element.h"

namespace hx {

/// One slot of a row of stars.
class ListStarViewItem final : public UIElement {
public:
    void Describe(Fields& fields) override;

    void SetStarVisible(bool isVisible) { star->SetActive(isVisible); }
    /// The highlight takes the place of the star.
    void SetHighlight(bool isHighlight);

private:
    Ref<GameObject> star;
    Ref<GameObject> startHighlight;
};

/// A row of level stars. An index outside the row throws.
class ListStarsView final : public UIElement {
public:
    void Describe(Fields& fields) override;

    /// Shows that many slots, and fills the first `visibleCount` of them.
    void SetStarCount(int totalStarCount, int visibleCount);
    void SetHighlight(int index, bool isHighlight) { At(stars, index)->SetHighlight(isHighlight); }
    void SetStarVisible(int index, bool isVisible) { At(stars, index)->SetStarVisible(isVisible); }

private:
    std::vector<Ref<ListStarViewItem>> stars;
};

}  // namespace hx
