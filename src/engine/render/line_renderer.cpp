/*
 * Turns a list of points into a strip of quads, one for each pair of neighbours. Drawing walks the
 * points once, finds the two ribbon edges at each, and joins them to the edges of the point
 * before, so neighbouring quads share their corners and leave no gap at a bend.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"

namespace hx {

REGISTER_COMPONENT(LineRenderer);

namespace {

/// Keeps a sharp bend from throwing its corner more than twice the half width out.
constexpr float SMALLEST_MITRE_COSINE = 0.5f;

/// From a point of the line to the ribbon's left edge, for a half width of 1, given the directions on either side.
Vec3 EdgeOffset(const Vec3& before, const Vec3& after, const Vec3& view) {
    const Vec3 leftBefore = Normalize(glm::cross(view, before));
    const Vec3 leftAfter = Normalize(glm::cross(view, after));
    const Vec3 left = Normalize(leftBefore + leftAfter);
    // The length grows as the bend sharpens: a right-angled bend has a cosine of 0.71 and gives
    // 1.41, and from a cosine of 0.5 down it stays at 2.
    return left / std::max({glm::dot(left, leftBefore), glm::dot(left, leftAfter), SMALLEST_MITRE_COSINE});
}

}  // namespace

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("positions", positions)("useWorldSpace", useWorldSpace)("width", width);
    fields("startColor", startColor)("endColor", endColor)("sprite", sprite);
}

void LineRenderer::Draw(const DrawContext& context) {
    // A single point has no direction, and `last` would be 0 in the division for `along`.
    if (positions.size() < 2) return;

    const Mat4 toWorld = useWorldSpace ? Mat4(1) : GetTransform().LocalToWorld();
    const Vec3 view = context.camera.GetTransform().Forward();
    const TextureRegion& region = (sprite ? *sprite : Sprite::White()).Region();
    const size_t last = positions.size() - 1;
    // The index is clamped, so the last point finds itself as its successor and gets a zero
    // direction after it.
    const auto pointAt = [&](size_t index) { return TransformPoint(toWorld, positions[std::min(index, last)]); };

    Quad segment{};
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 point = pointAt(i);
        const Vec3 before = i == 0 ? VEC_ZERO : point - pointAt(i - 1);
        const Vec3 offset = EdgeOffset(before, pointAt(i + 1) - point, view) * (width / 2);
        // Counts points, not distance: the second of three points is at 0.5 wherever it lies.
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const Color color = Lerp(startColor, endColor, along);

        // The old right edge becomes the new left edge: corner 3 moves to bottom left and corner 2
        // to top left.
        segment = {segment[3], segment[2], Vertex{point + offset, region.At({along, 1}), color},
                   Vertex{point - offset, region.At({along, 0}), color}};
        // At the first point the left edge is still empty. The corners are in world space already,
        // hence the identity matrix.
        if (i > 0) context.list.DrawQuads(*region.texture, {&segment, 1}, Mat4(1), context.look);
    }
}

}  // namespace hx
