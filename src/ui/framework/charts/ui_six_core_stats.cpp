#include "ui/framework/charts/ui_six_core_stats.h"

#include <cmath>

namespace hx {
namespace {

constexpr float DEGREES_PER_PETAL = 60;
constexpr float HALF_PETAL_DEGREES = 20;
/// A petal's tip is this long at a full rating, whatever the size of the chart.
constexpr float TIP_RADIUS = 120;
constexpr std::array<uint32_t, 6> PETAL_TRIANGLES{1, 0, 2, 2, 0, 3};

}  // namespace

REGISTER_COMPONENT(UISixCoreStats);

void UISixCoreStats::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite)("spritePack", spritePack);
}

void UISixCoreStats::DrawData(std::span<const float> data) {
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
    if (size.x <= 0 || size.y <= 0) return;
    const float sideRadius = size.x * GetRectTransform().Pivot().x;
    const TextureRegion& region = (sprite ? *sprite : Sprite::White()).Region();
    const auto vertexAt = [&](float degrees, float radius) {
        const Vec2 point = Vec2(std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)) * radius;
        return Vertex{{point, 0}, region.At(point / size + 0.5f), GetColor()};
    };

    float tipAngle = DEGREES_PER_PETAL / 2;
    for (const float distance : verticesDistances) {
        const std::array petal{vertexAt(0, 0), vertexAt(tipAngle - HALF_PETAL_DEGREES, sideRadius * distance),
                               vertexAt(tipAngle, TIP_RADIUS * distance),
                               vertexAt(tipAngle + HALF_PETAL_DEGREES, sideRadius * distance)};
        mesh.AddTriangles(*region.texture, petal, PETAL_TRIANGLES);
        tipAngle += DEGREES_PER_PETAL;
    }
}

}  // namespace hx
