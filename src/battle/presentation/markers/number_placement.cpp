#include "battle/presentation/markers/number_placement.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace hx {
namespace {

/// The places tried, in the number's own heights and widths from where it was shown, best first: of those that keep it
/// within the room, as many as are tried on each axis. A late fight crowds the screen, and a place farther off still
/// reads better than one over another number.
constexpr std::array<float, 11> LIFTS{0, 0.5f, 1, 1.5f, 2, 2.5f, 3, -0.5f, -1, -1.5f, -2};
constexpr std::size_t LIFTS_TRIED = LIFTS.size();
constexpr std::array<float, 9> SIDESTEPS{0, 0.6f, -0.6f, 1.2f, -1.2f, 1.8f, -1.8f, 2.4f, -2.4f};
constexpr std::size_t SIDESTEPS_TRIED = SIDESTEPS.size();
/// How much an area over a control of the HUD, or over a figure that must stay in sight, counts against a place, beside
/// one over another label. A number over the pause button or the day's banner hides what the player taps and reads, and
/// one over the hero hides where the fight is; but one over another number cannot be read at all.
constexpr float CONTROL_WEIGHT = 0.5f;
constexpr float FIGURE_WEIGHT = 0.5f;
/// Rounding may leave a number a sliver of a pixel past the room.
constexpr float SLIVER = 0.5f;

/// One axis of the search: where the number may start on it, and the steps that keep it in the room.
struct Axis {
    float start = 0;
    std::vector<float> offsets;
};

/// `low` and `high` bound where the number may start. One that cannot fit at all stands in the middle.
template <std::size_t N>
Axis AlongAxis(float shown, float size, float low, float high, const std::array<float, N>& steps, std::size_t tried) {
    if (low > high) return {(low + high) / 2, {(low + high) / 2 - shown}};
    Axis axis{std::clamp(shown, low, high), {}};
    for (const float step : steps) {
        const float start = axis.start + step * size;
        if (start >= low - SLIVER && start <= high + SLIVER) axis.offsets.push_back(axis.start - shown + step * size);
        if (axis.offsets.size() == tried) break;
    }
    return axis;
}

float Area(const Rect& rect) { return std::max(0.f, rect.width) * std::max(0.f, rect.height); }

float OverlapOf(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    const Vec2 high = glm::min(a.Max(), b.Max());
    return high.x > low.x && high.y > low.y ? Area(Rect::FromCorners(low, high)) : 0;
}

std::vector<Rect> Meeting(std::span<const Rect> rects, const Rect& area) {
    std::vector<Rect> near;
    std::ranges::copy_if(rects, std::back_inserter(near), [&](const Rect& rect) { return area.Overlaps(rect); });
    return near;
}

}  // namespace

Vec2 PlaceNumber(const Rect& shown, const NumberSurroundings& around) {
    const Rect& room = around.room;
    const Axis across = AlongAxis(shown.x, shown.width, room.x, room.Max().x - shown.width, SIDESTEPS, SIDESTEPS_TRIED);
    const Axis up =
        AlongAxis(shown.y, shown.height, room.y, room.Max().y - around.risePixels - shown.height, LIFTS, LIFTS_TRIED);
    // Kept clear of the others at its largest, while it pops.
    const auto popped = [&](Vec2 shift) {
        return Rect::FromCorners(shown.Min() + shift - around.popRoom, shown.Max() + shift + around.popRoom);
    };
    const auto [lowestX, highestX] = std::ranges::minmax(across.offsets);
    const auto [lowestY, highestY] = std::ranges::minmax(up.offsets);
    const Rect reach = Rect::FromCorners(popped({lowestX, lowestY}).Min(), popped({highestX, highestY}).Max());
    const std::vector<Rect> labels = Meeting(around.labels, reach);
    const std::vector<Rect> controls = Meeting(around.controls, reach);
    const std::vector<Rect> figures = Meeting(around.figures, reach);

    Vec2 best(across.offsets.front(), up.offsets.front());
    float bestOverlap = INFINITY;
    for (const float lift : up.offsets) {
        for (const float sidestep : across.offsets) {
            const Rect place = popped({sidestep, lift});
            float overlap = 0;
            for (const Rect& label : labels) overlap += OverlapOf(place, label);
            for (const Rect& control : controls) overlap += CONTROL_WEIGHT * OverlapOf(place, control);
            for (const Rect& figure : figures) overlap += FIGURE_WEIGHT * OverlapOf(place, figure);
            if (overlap < bestOverlap) {
                best = {sidestep, lift};
                bestOverlap = overlap;
            }
            if (overlap == 0) return best;
        }
    }
    return best;
}

}  // namespace hx
