/*
 * Places the children of a row, a column or a grid, and tells outer layouts how much room they
 * need. A layout pass finishes the horizontal axis before the vertical one, and on each it
 * measures from the children upwards and then calls `Arrange` from the parents downwards.
 * `Measure` and `Arrange` rest on the same helpers, `MeasureChild` for rows and columns and
 * `Counts` for grids, so the size asked for matches the placing. Setters only mark the layout, and
 * children move when it runs.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>
#include <utility>

#include "engine/ui/layout/layout_element.h"

namespace hx {
namespace {

/// Forgives a room that is a rounding error short of one more cell.
constexpr float FIT_TOLERANCE = 0.01f;

bool TakesPart(const RectTransform& child) {
    // The child's own flag counts, not its parents', so a group that is still hidden can be laid
    // out.
    if (!child.GetObject().IsActiveSelf()) return false;
    const auto element = FindEnabled<LayoutElement>(child);
    return !element || !element->IgnoreLayout();
}

}  // namespace

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);

int CellsThatFit(float room, float cell, float spacing) {
    // The last cell needs no spacing after it, so the room is lent one more: 320 with cells of 100
    // and a spacing of 10 gives 330.01 / 110, which is 3. The result is at least 1, so `Counts`
    // can divide by it.
    return cell + spacing > 0 ? std::max(1, FloorToInt((room + spacing + FIT_TOLERANCE) / (cell + spacing))) : 1;
}

float LengthOfCells(int count, float cell, float spacing) {
    // Three cells of 100 with a spacing of 10 take 320. None take 0 rather than a negative
    // spacing.
    return count > 0 ? static_cast<float>(count) * (cell + spacing) - spacing : 0;
}

void LayoutGroup::Describe(Fields& fields) { fields("padding", _padding)("align", _alignment); }

void LayoutGroup::SetPadding(const Padding& padding) {
    _padding = padding;
    MarkForRebuild();
}

std::vector<Ref<RectTransform>> LayoutGroup::Children() const {
    std::vector<Ref<RectTransform>> children;
    for (const auto& object : GetTransform().ChildObjects()) {
        const Ref<RectTransform> child = RectOf(*object);
        if (child && TakesPart(*child)) children.push_back(child);
    }
    return children;
}

void LayoutGroup::MirrorHorizontally() {
    std::swap(_padding.left, _padding.right);
    _alignment = MirroredAlignment(_alignment);
    MarkForRebuild();
}

void LayoutGroup::MarkForRebuild() { layout::MarkForRebuild(GetRectTransform()); }

float LayoutGroup::Room(Axis axis) const { return GetRectTransform().Size()[axis] - _padding.Total()[axis]; }

// Offset from the left or top edge for content of `length`, which leaves out the padding. Offsets
// run downwards, so the vertical fraction is turned over. Centred content of 100 in a room of 300
// with a leading padding of 10 starts at 110; content longer than the room gets a negative share
// and sticks out.
float LayoutGroup::StartOffset(Axis axis, float length) const {
    const Vec2 fraction = ToFraction(_alignment);
    return _padding.Leading()[axis] + (Room(axis) - length) * (axis == HORIZONTAL ? fraction.x : 1 - fraction.y);
}

void LinearLayoutGroup::Describe(Fields& fields) {
    fields("spacing", _spacing)("reverse", _reverse);
    LayoutGroup::Describe(fields);
    fields("controlWidth", _controlWidth)("controlHeight", _controlHeight);
    fields("expandWidth", _expandWidth)("expandHeight", _expandHeight);
}

void LinearLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    MarkForRebuild();
}

void LinearLayoutGroup::SetChildControlWidth(bool control) {
    _controlWidth = control;
    MarkForRebuild();
}

// What a child counts for in both `Measure` and the arranging. One that the group does not control
// keeps its size, as its least and preferred sizes are equal and it takes no surplus. Expanding
// implies control and gives a weight of at least 1.
LayoutSize LinearLayoutGroup::MeasureChild(const RectTransform& child, Axis axis) const {
    const bool expands = axis == HORIZONTAL ? _expandWidth : _expandHeight;
    const bool controls = expands || (axis == HORIZONTAL ? _controlWidth : _controlHeight);
    if (!controls) return {child.Size()[axis], child.Size()[axis], 0};
    LayoutSize size = layout::Measure(child, axis);
    if (expands) size.flexible = std::max(size.flexible, 1.f);
    return size;
}

LayoutSize LinearLayoutGroup::Measure(Axis axis) {
    // Along the group the children add up; across it the largest one decides.
    const auto combine = [along = axis == _along](float total, float part) {
        return along ? total + part : std::max(total, part);
    };
    LayoutSize total{0, 0, 0};
    for (const Ref<RectTransform>& child : Children()) {
        const LayoutSize size = MeasureChild(*child, axis);
        total = {combine(total.min, size.min), combine(total.preferred, size.preferred),
                 combine(total.flexible, size.flexible)};
    }
    // Cells of no length leave just the gaps: three children with a spacing of 10 give 20.
    const float gaps = axis == _along ? LengthOfCells(static_cast<int>(Children().size()), 0, _spacing) : 0;
    const float fixed = gaps + GetPadding().Total()[axis];
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayoutGroup::MirrorHorizontally() {
    // A mirrored row also runs in the opposite order, while a column keeps its own.
    if (_along == HORIZONTAL) _reverse = !_reverse;
    LayoutGroup::MirrorHorizontally();
}

void LinearLayoutGroup::Arrange(Axis axis) {
    if (axis == _along) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

/// Children give way evenly between their preferred and least sizes, and the flexible ones share what is left over.
void LinearLayoutGroup::ArrangeAlong() {
    const LayoutSize total = Measure(_along);
    const float length = GetRectTransform().Size()[_along];
    // Where all children stand between least, 0, and preferred, 1. Totals of 100 and 200 in a
    // length of 150 give 0.5. Equal totals leave nothing to interpolate and would divide by zero,
    // hence the 1.
    const float granted = total.preferred > total.min ? InverseLerp(total.min, total.preferred, length) : 1;
    // A length of 260 with a preferred total of 200 leaves 60, which children of weights 1 and 2
    // split into 20 and 40.
    const float surplus = total.flexible > 0 ? std::max(0.f, length - total.preferred) : 0;
    const float used = Lerp(total.min, total.preferred, granted) + surplus;

    // The totals include the padding, but `StartOffset` adds the leading side itself, so it is
    // taken out here.
    float offset = StartOffset(_along, used - GetPadding().Total()[_along]);
    std::vector<Ref<RectTransform>> children = Children();
    if (_reverse) std::ranges::reverse(children);
    for (const Ref<RectTransform>& child : children) {
        const LayoutSize size = MeasureChild(*child, _along);
        const float extra = surplus > 0 ? surplus * size.flexible / total.flexible : 0;
        const float childLength = Lerp(size.min, size.preferred, granted) + extra;
        child->PlaceFromTopLeft(_along, offset, childLength);
        offset += childLength + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    for (const Ref<RectTransform>& child : Children()) {
        const LayoutSize size = MeasureChild(*child, axis);
        // A flexible child fills the room and another gets its preferred size up to the room, but
        // the least size wins even if it sticks out: 100 in a room of 80 stays 100.
        const float length = std::max(size.min, size.flexible > 0 ? Room(axis) : std::min(Room(axis), size.preferred));
        child->PlaceFromTopLeft(axis, StartOffset(axis, length), length);
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    fields("cellSize", _cellSize)("spacing", _spacing)("columns", _columns)("rows", _rows);
    LayoutGroup::Describe(fields);
}

// Columns in x and rows in y. A fixed number of rows wins over one of columns; with neither, the
// present width decides, which is settled by the time heights are measured.
Int2 GridLayoutGroup::Counts() const {
    const int cells = static_cast<int>(Children().size());
    // Without this, an empty grid of several columns would count one row.
    if (cells == 0) return {0, 0};
    // Rounds up: 7 cells in 3 rows need 9 / 3 = 3 columns.
    if (_rows > 0) return {(cells + _rows - 1) / _rows, std::min(cells, _rows)};
    const int columns = _columns > 0 ? _columns : CellsThatFit(Room(HORIZONTAL), _cellSize.x, _spacing.x);
    return {std::min(cells, columns), (cells - 1) / columns + 1};
}

float GridLayoutGroup::Length(Axis axis) const {
    return LengthOfCells(Counts()[axis], _cellSize[axis], _spacing[axis]);
}

LayoutSize GridLayoutGroup::Measure(Axis axis) {
    const float length = Length(axis) + GetPadding().Total()[axis];
    // The least size equals the preferred one, so a parent that shrinks its children does not
    // squeeze the grid.
    return {length, length, -1};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const Int2 counts = Counts();
    const float start = StartOffset(axis, Length(axis));
    int index = 0;
    for (const Ref<RectTransform>& child : Children()) {
        // Fixed rows fill column by column, otherwise row by row. With 3 to a line, index 5 lands
        // in column 1, row 2 in the first case and in column 2, row 1 in the second. The counts
        // are not 0 here, as the loop has a child.
        const Int2 cell =
            _rows > 0 ? Int2(index / counts.y, index % counts.y) : Int2(index % counts.x, index / counts.x);
        const float offset = start + static_cast<float>(cell[axis]) * (_cellSize[axis] + _spacing[axis]);
        child->PlaceFromTopLeft(axis, offset, _cellSize[axis]);
        ++index;
    }
}

}  // namespace hx
