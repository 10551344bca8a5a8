#include "battle/presentation/markers/hint_placement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/virtual_screen.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

enum class Edge { Bottom, Top, Left, Right };

struct Place {
    Edge edge = Edge::Bottom;
    /// Along the edge: x on the bottom and top, y on the sides.
    float along = 0;
};

Place OnEdge(Vec2 target, const Rect& open) {
    const Vec2 centre = open.Center();
    const Vec2 half = open.Size() / 2.f;
    const Vec2 toward = target - centre;
    // The ray leaves the rectangle through the edge that it meets first.
    const float reachX = toward.x != 0 ? half.x / std::abs(toward.x) : INFINITY;
    const float reachY = toward.y != 0 ? half.y / std::abs(toward.y) : INFINITY;
    if (reachX < reachY) return {toward.x > 0 ? Edge::Right : Edge::Left, centre.y + toward.y * reachX};
    return {toward.y > 0 ? Edge::Top : Edge::Bottom, centre.x + toward.x * reachY};
}

/// Moves the places of one edge apart, keeping their order, within the room between its corners.
void Spread(std::vector<float*>& places, float low, float high, float spacing) {
    std::ranges::sort(places, [](const float* a, const float* b) { return *a < *b; });
    for (size_t index = 0; index < places.size(); ++index) {
        *places[index] = std::max(*places[index], low);
        if (index > 0) *places[index] = std::max(*places[index], *places[index - 1] + spacing);
    }
    for (size_t index = places.size(); index-- > 0;) {
        *places[index] = std::min(*places[index], high);
        if (index + 1 < places.size()) *places[index] = std::min(*places[index], *places[index + 1] - spacing);
    }
}

/// How far a point lies inside the open part from that edge, and where it lies along it.
Vec2 FromEdge(Edge edge, Vec2 point, const Rect& open) {
    switch (edge) {
        case Edge::Bottom: return {point.y - open.y, point.x};
        case Edge::Top: return {open.Max().y - point.y, point.x};
        case Edge::Left: return {point.x - open.x, point.y};
        case Edge::Right: return {open.Max().x - point.x, point.y};
    }
    return {INFINITY, 0};
}

/// Moves each place that stands on a blocked point to a side of it where it keeps clear of all of them and of the
/// other places: the nearer side first, within the room between the corners first. A place with no such side stays.
void Dodge(std::vector<float*>& places, const std::vector<float>& blocked, Vec2 room, Vec2 edge, float spacing) {
    const auto isClear = [&](float along, const float* self, Vec2 within) {
        if (along < within.x || along > within.y) return false;
        if (std::ranges::any_of(blocked, [&](float block) { return std::abs(along - block) < spacing; })) return false;
        return std::ranges::none_of(
            places, [&](const float* other) { return other != self && std::abs(along - *other) < spacing; });
    };
    for (float* place : places) {
        for (const float block : blocked) {
            if (std::abs(*place - block) >= spacing) continue;
            const float below = block - spacing;
            const float above = block + spacing;
            const std::array sides = *place < block ? std::array{below, above} : std::array{above, below};
            for (const Vec2& within : {room, edge}) {
                const auto side =
                    std::ranges::find_if(sides, [&](float along) { return isClear(along, place, within); });
                if (side == sides.end()) continue;
                *place = *side;
                break;
            }
        }
    }
}

Vec2 ToScreen(const Place& place, const Rect& open) {
    switch (place.edge) {
        case Edge::Bottom: return {place.along, open.y};
        case Edge::Top: return {place.along, open.Max().y};
        case Edge::Left: return {open.x, place.along};
        case Edge::Right: return {open.Max().x, place.along};
    }
    return open.Center();
}

}  // namespace

std::vector<Vec2> PlaceHints(std::span<const Vec2> targets, const Rect& openArea, const HintRules& rules,
                             std::span<const Vec2> seen) {
    const Vec2 inset(std::min(rules.inset, openArea.width / 2), std::min(rules.inset, openArea.height / 2));
    const Rect open = Rect::FromCorners(openArea.Min() + inset, openArea.Max() - inset);
    std::vector<Place> places;
    places.reserve(targets.size());
    for (const Vec2& target : targets) places.push_back(OnEdge(target, open));

    for (const Edge edge : {Edge::Bottom, Edge::Top, Edge::Left, Edge::Right}) {
        std::vector<float*> onEdge;
        for (Place& place : places) {
            if (place.edge == edge) onEdge.push_back(&place.along);
        }
        const bool isLevel = edge == Edge::Bottom || edge == Edge::Top;
        const float start = isLevel ? open.x : open.y;
        const float length = isLevel ? open.width : open.height;
        // A short edge keeps its hints in the middle rather than past its corners, and one that holds more hints than
        // fit between its corners' rooms gives up as much of them as it takes.
        const float needed = static_cast<float>(std::max<size_t>(onEdge.size(), 1) - 1) * rules.spacing;
        const float room = std::clamp((length - needed) / 2, 0.f, std::min(rules.cornerRoom, length / 2));
        Spread(onEdge, start + room, start + length - room, rules.spacing);
        std::vector<float> blocked;
        for (const Vec2& target : seen) {
            const Vec2 where = FromEdge(edge, target, open);
            if (where.x < rules.spacing) blocked.push_back(where.y);
        }
        Dodge(onEdge, blocked, {start + room, start + length - room}, {start, start + length}, rules.spacing);
    }

    std::vector<Vec2> screen;
    screen.reserve(places.size());
    for (const Place& place : places) screen.push_back(ToScreen(place, open));
    return screen;
}

Vec3 HintOnCanvas(Vec2 pixel) {
    const Vec3 canvasOffset = UIManager::Instance().UIRoot().Position();
    return {Vec2(canvasOffset) * 2.f * pixel / Vec2(VirtualScreen::Size()), canvasOffset.z};
}

Vec2 HintOnScreen(Vec3 onCanvas) {
    const Vec3 canvasOffset = UIManager::Instance().UIRoot().Position();
    return Vec2(onCanvas) / (2.f * Vec2(canvasOffset)) * Vec2(VirtualScreen::Size());
}

}  // namespace hx
