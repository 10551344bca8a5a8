/*
 * Draws six ratings as a single mesh, two triangles to a petal, around one shared centre vertex.
 * DrawData stores the ratios in drawing order and SetQuality exchanges the sprite; neither asks
 * for a redraw, so ForceRedraw has to follow for them to show at once.
 */
#include "ui/framework/charts/ui_six_core_stats.h"

#include <algorithm>
#include <cmath>

namespace hx {
namespace {

constexpr float DEGREES_PER_PETAL = 60;
constexpr float HALF_PETAL_DEGREES = 20;
/// A petal's tip is this long at a full rating, whatever the size of the chart.
constexpr float TIP_RADIUS = 120;

}  // namespace

REGISTER_COMPONENT(UISixCoreStats);

void UISixCoreStats::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite)("spritePack", spritePack);
}

void UISixCoreStats::DrawData(std::span<const float> data) {
    // Turns the order by half a circle: value 0 goes to petal 3, whose tip points to 210 degrees,
    // and value 3 to petal 0 at 30. Going from the last value down makes a list that is too short
    // throw before anything is overwritten.
    for (int i = PETAL_COUNT - 1; i >= 0; --i) verticesDistances[(i + PETAL_COUNT / 2) % PETAL_COUNT] = At(data, i);
}

void UISixCoreStats::SetQuality(int quality) {
    if (std::exchange(_quality, quality) != quality) LoadSprite();
}

void UISixCoreStats::LoadSprite() {
    if (const auto found = spritePack.find(_quality); found != spritePack.end()) sprite = found->second;
}

void UISixCoreStats::OnPopulateMesh(Mesh& mesh) {
    const Vec2 size = GetRectTransform().Size();
    // Both sides are divisors in the texture lookup below.
    if (size.x <= 0 || size.y <= 0) return;
    const float sideRadius = size.x * GetRectTransform().Pivot().x;
    const TextureRegion& region = (sprite ? *sprite : Sprite::White()).Region();
    const auto vertexAt = [&](float degrees, float radius) {
        const Vec2 point = Vec2(std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)) * radius;
        // The centre of the chart samples the middle of the sprite, so a longer petal uncovers
        // more of the picture instead of stretching it.
        return Vertex{{point, 0}, region.At(point / size + 0.5f), GetColor()};
    };

    // The petals share the centre: a petal k has its side, tip and other side at 3k + 1, 3k + 2 and 3k + 3.
    std::array<Vertex, 1 + 3 * PETAL_COUNT> vertices;
    std::array<uint32_t, 6 * PETAL_COUNT> triangles;
    vertices[0] = vertexAt(0, 0);
    for (uint32_t k = 0; k < PETAL_COUNT; ++k) {
        // Petal 0 spans 10 to 50 degrees with its tip at 30, and petal 1 starts at 70, which
        // leaves gaps of 20.
        const float tipAngle = DEGREES_PER_PETAL * static_cast<float>(k) + DEGREES_PER_PETAL / 2;
        const float distance = verticesDistances[k];
        const uint32_t side = 3 * k + 1;
        vertices[side] = vertexAt(tipAngle - HALF_PETAL_DEGREES, sideRadius * distance);
        vertices[side + 1] = vertexAt(tipAngle, TIP_RADIUS * distance);
        vertices[side + 2] = vertexAt(tipAngle + HALF_PETAL_DEGREES, sideRadius * distance);
        const std::array petal{side, 0u, side + 1, side + 1, 0u, side + 2};
        std::ranges::copy(petal, triangles.begin() + 6 * k);
    }
    mesh.AddTriangles(*region.texture, vertices, triangles);
}

}  // namespace hx
