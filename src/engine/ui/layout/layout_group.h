#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_behaviour.h"

namespace hx {

/// At least one.
int CellsThatFit(float room, float cell, float spacing);
float LengthOfCells(int count, float cell, float spacing);

/// Places the active children of its object.
class LayoutGroup : public UIBehaviour, public ILayoutElement {
public:
    void Describe(Fields& fields) override;

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding);

    virtual void Arrange(Axis axis) = 0;
    /// Places its children as a mirror would show them: its padding and alignment change sides.
    virtual void MirrorHorizontally();

    int LayoutPriority() const override { return 1; }
    void OnRectResized() override { MarkForRebuild(); }
    void OnChildrenChanged() override { MarkForRebuild(); }

protected:
    void OnEnable() override { MarkForRebuild(); }

    /// Those that take part.
    std::vector<Ref<RectTransform>> Children() const;
    void MarkForRebuild();
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// How far from the left or top edge something of this length starts, once padded and aligned.
    float StartOffset(Axis axis, float length) const;

private:
    Padding _padding;
    Alignment _alignment = Alignment::Center;
};

/// Lines its children up along one axis. They keep their own sizes unless it is told to control them.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool control);

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;
    /// A row also runs the other way.
    void MirrorHorizontally() override;

protected:
    explicit LinearLayoutGroup(Axis along) : _along(along) {}

private:
    LayoutSize MeasureChild(const RectTransform& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis _along;
    float _spacing = 0;
    /// The last child comes first.
    bool _reverse = false;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(HORIZONTAL) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(VERTICAL) {}
};

/// Fills rows of equal cells from the top left; with a fixed number of rows, it fills columns instead.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    Vec2 CellSize() const { return _cellSize; }
    Vec2 Spacing() const { return _spacing; }

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    /// Columns and rows in use.
    Int2 Counts() const;
    float Length(Axis axis) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    /// With neither set, a row holds as many cells as fit.
    int _columns = 0;
    int _rows = 0;
};

}  // namespace hx
