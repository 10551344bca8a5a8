#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "engine/ui/ui_behaviour.h"

namespace hx {

class LayoutGroup;
class ScrollRect;
class Toggle;

/// Makes the children of the scroll view on its object snap to the centre, where they are shown larger. When one is
/// dragged, the other switchers of its panel follow. The template binds the scroll view's `onBeginDrag` and
/// `onEndDrag`.
class UIPageSwitcher final : public UIBehaviour {
public:
    enum class ScrollDir { Horizontal, Vertical };

    void Describe(Fields& fields) override;

    /// Does nothing for a page that was not there at creation.
    void SetIndex(int index, bool useTween);
    /// Empty during a drag.
    Ref<GameObject> CurrentCenterChildItem() const;

    void OnBeginDrag();
    void OnEndDrag();
    void StartDrag() { OnBeginDrag(); }
    void EndDrag() { OnEndDrag(); }

    /// The content position that centres the closest page, the earlier of two; 0 and the index -1 without pages.
    float FindClosestChildPos(float currentPos, int& curCenterChildIndex) const;
    float GetChildItemWidth(int index) const;
    float GetChildItemHeight(int index) const;

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr int NO_PAGE = -1;

    Axis Along() const { return Dir == ScrollDir::Horizontal ? HORIZONTAL : VERTICAL; }
    void MeasurePages(const Ref<LayoutGroup>& group);
    void Center(int index, float targetPos, bool useTween);
    void SetCellScale() const;
    void SetPageIndicator() const;
    Routine DelayedSetVerticesDirty();

    ScrollDir Dir = ScrollDir::Horizontal;
    std::vector<Ref<Toggle>> tgPageIndicators;
    float toCenterTime = 0.5f;
    float centerScale = 1;
    float unCenterScale = 0.55f;
    bool isEnableScrollCenter = false;

    Ref<ScrollRect> _scrollView;
    Ref<RectTransform> _content;
    /// For each page, where the content stands when that page is centred.
    std::vector<float> _childrenPos;
    bool _isDragCurrent = false;
    std::vector<Ref<UIPageSwitcher>> _pageSwitchers;
    int _currentCenterChildIndex = NO_PAGE;
};

}  // namespace hx
