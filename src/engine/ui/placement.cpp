/*
 * Reads anchors and padding from data and does the arithmetic of alignments and insets. Both
 * readers tell the form by the node: a scalar, a list of two, or else four numbers.
 */
#include "engine/ui/placement.h"

#include <algorithm>
#include <array>

#include "engine/core/data_node.h"

namespace hx {
namespace {

struct NamedAnchors {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr std::array<NamedAnchors, 16> NAMED_ANCHORS{{
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
    {"stretch", {0, 0}, {1, 1}},
}};

}  // namespace

Vec2 ToFraction(Alignment alignment) {
    constexpr int PLACES_IN_A_ROW = 3;
    // The places are numbered row by row from the top left, so Right, number 5, is in column 2 of
    // row 1.
    const Int2 place(static_cast<int>(alignment) % PLACES_IN_A_ROW, static_cast<int>(alignment) / PLACES_IN_A_ROW);
    // Rows count downwards but fractions upwards, hence the flip: Right gives (2, 1) / 2, which is
    // (1, 0.5).
    return Vec2(place.x, 2 - place.y) / 2.f;
}

Alignment MirroredAlignment(Alignment alignment) {
    constexpr int PLACES_IN_A_ROW = 3;
    const int place = static_cast<int>(alignment);
    const int column = place % PLACES_IN_A_ROW;
    // Goes back to the start of the row and counts the column from its other end: BottomLeft, 6,
    // becomes 6 - 0 + 2 - 0 = 8, BottomRight. The middle column maps to itself.
    return static_cast<Alignment>(place - column + PLACES_IN_A_ROW - 1 - column);
}

void Anchors::Read(const DataNode& node) {
    if (node.IsScalar()) {
        const auto* named = std::ranges::find(NAMED_ANCHORS, node.text, &NamedAnchors::name);
        if (named == NAMED_ANCHORS.end()) node.Fail("there is no anchor \"{0}\"", node.text);
        *this = {named->min, named->max};
    } else if (node.children.size() == 2) {
        // Both corners meet in the point, so nothing stretches.
        min = max = node.AsVec2();
    } else {
        const Vec4 corners = node.AsVec4();
        *this = {{corners[0], corners[1]}, {corners[2], corners[3]}};
    }
}

void Padding::Read(const DataNode& node) {
    if (node.IsScalar()) {
        left = bottom = right = top = node.AsFloat();
    } else if (node.children.size() == 2) {
        left = right = node.AsVec2().x;
        bottom = top = node.AsVec2().y;
    } else {
        const Vec4 sides = node.AsVec4();
        *this = {sides[0], sides[1], sides[2], sides[3]};
    }
}

Rect Padding::Inset(const Rect& rect) const {
    return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
}

}  // namespace hx
