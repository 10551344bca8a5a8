/*
 * Builds the polygon as one quad for each side and leaves its outline to other objects.
 * DrawPolygon stores the distances and, for a list, picks the colours; OnPopulateMesh then works
 * out the corners, adds the quads and keeps the outer corners in _vertexDotsPos. From these,
 * TraceOutline feeds the line renderer at once, while DrawOutlineDots replaces the dot and line
 * objects a frame later.
 */
#include "ui/framework/charts/ui_polygon.h"

#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"

namespace hx {
namespace {

constexpr float FULL_TURN = 360;
constexpr Vec2 DOT_SIZE{8, 8};
constexpr Vec2 MIDDLE{0.5f, 0.5f};

/// The whole of the region, stretched over four corners.
Quad SetVertexes(const std::array<Vec2, 4>& corners, const TextureRegion& region, Color color) {
    // The quad is made for its texture coordinates and colour; its positions are then overwritten
    // one by one.
    Quad quad = MakeQuad({}, region, color);
    for (size_t corner = 0; corner < corners.size(); ++corner) quad[corner].position = {corners[corner], 0};
    return quad;
}

}  // namespace

REGISTER_COMPONENT(UIPolygon);

void UIPolygon::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture)("fill", fill)("sides", sides)("rotation", rotation);
    fields("distances", VerticesDistances)("fillColors", fillColors)("outlineColors", outlineColors);
    fields("thickness", thickness)("outlineThickness", outlineThickness)("dotSprite", dotSprite);
    fields("transDotsWrapper", transDotsWrapper)("lineRenderer", lineRenderer)("objLine", objLine);
}

void UIPolygon::DrawPolygon(int sideCount) {
    // A negative count becomes 0, which draws nothing.
    sides = std::max(sideCount, 0);
    VerticesDistances.assign(sides, 1);
}

void UIPolygon::DrawPolygon(std::vector<float>& datas) {
    if (datas.empty()) throw Error("A polygon needs at least one value");
    // The count is compared with the sides of the polygon so far. With 5 sides, a list of 6 that
    // ends in 3 picks the colours at index 2 and goes back to the caller with 5 values.
    if (std::ssize(datas) > sides) {
        PickColors(ToInt(datas.back()));
        datas.pop_back();
    }
    if (Quality > 0) PickColors(Quality);
    sides = static_cast<int>(datas.size());
    VerticesDistances = datas;
    SetVerticesDirty();
}

void UIPolygon::PickColors(int number) {
    _outlineColor = At(outlineColors, number - 1);
    SetColor(At(fillColors, number - 1));
}

/// Dots and lines that were due when the object was deactivated are made up for.
void UIPolygon::OnEnable() {
    Graphic::OnEnable();
    SetVerticesDirty();
}

void UIPolygon::OnPopulateMesh(Mesh& mesh) {
    _vertexDotsPos.clear();
    const RectTransform& rect = GetRectTransform();
    const float size = std::min(rect.Size().x, rect.Size().y);
    if (size <= 0 || sides <= 0) return;
    // A side count without matching distances falls back to a regular polygon, which keeps the
    // indexing below in range.
    if (std::ssize(VerticesDistances) != sides) DrawPolygon(sides);

    const TextureRegion& region = (texture ? *texture : Sprite::White()).Region();
    const float ringWidth = Clamp(thickness, 0.f, size / 2);
    Vec2 lastInner{0, 0};
    // Runs one step past the last corner and comes back to corner 0 through the remainder, which
    // closes the shape. Step 0 has no side to draw yet, so 5 sides give 6 recorded corners and 5
    // quads.
    for (int i = 0; i <= sides; ++i) {
        const float angle = (FULL_TURN / static_cast<float>(sides) * static_cast<float>(i) + rotation) * DEG_TO_RAD;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        // The radius is negative, so a corner lies opposite its angle. With a pivot of 0.5, a size
        // of 100 and a distance of 1 it is -50, which puts corner 0 at (-50, 0) for a rotation of
        // 0. Adding a ring width of 5 gives -45, nearer the centre.
        const float radius = -rect.Pivot().x * size * VerticesDistances[i % sides];
        const Vec2 outer = direction * radius;
        const Vec2 inner = fill ? Vec2(0) : direction * (radius + ringWidth);
        if (i > 0) {
            const std::array corners{lastInner, _vertexDotsPos.back(), outer, inner};
            mesh.AddQuad(*region.texture, SetVertexes(corners, region, GetColor()));
        }
        _vertexDotsPos.push_back(outer);
        lastInner = inner;
    }
    if (outlineThickness > 0 && lineRenderer) TraceOutline();
    DrawOutlineDots();
}

void UIPolygon::TraceOutline() {
    lineRenderer->width = outlineThickness;
    lineRenderer->startColor = lineRenderer->endColor = _outlineColor;
    lineRenderer->positions.clear();
    const float depth = lineRenderer->GetTransform().Position().z;
    for (const Vec2& corner : _vertexDotsPos) {
        // The line runs through world positions but keeps the renderer's own depth.
        lineRenderer->positions.emplace_back(Vec2(GetTransform().TransformPoint({corner, 0})), depth);
    }
}

/// Waits a frame, because objects cannot come and go while the canvas is drawn.
Routine UIPolygon::DrawOutlineDots() {
    co_await NextFrame();
    // The corners are read after the wait, so redraws within one frame all build from the latest
    // ones, and each run clears what the run before it made.
    for (const Ref<GameObject>& old : std::exchange(_vertexDots, {})) {
        if (old) old->Destroy();
    }
    for (size_t i = 1; objLine && i < _vertexDotsPos.size(); ++i) {
        _vertexDots.push_back(OnLinkLines(_vertexDotsPos[i - 1], _vertexDotsPos[i]));
    }
    // Starting at 1 and looking back by one leaves out the repeated first corner, which would
    // otherwise get a second dot.
    for (size_t i = 1; dotSprite && i < _vertexDotsPos.size(); ++i) {
        _vertexDots.push_back(CreateDot(_vertexDotsPos[i - 1]));
    }
}

Ref<GameObject> UIPolygon::CreateDot(Vec2 position) const {
    const auto dot =
        GameObject::Create<RectTransform>("VertexDotPoint", transDotsWrapper ? *transDotsWrapper : GetTransform());
    RectOf(*dot)->SetSize(DOT_SIZE);
    dot->GetTransform().SetLocalPosition({position, 0});
    const Ref<Image> image = dot->AddComponent<Image>();
    image->SetSprite(dotSprite);
    image->SetColor(_outlineColor);
    image->SetRaycastTarget(false);
    return dot;
}

Ref<GameObject> UIPolygon::OnLinkLines(Vec2 startPosition, Vec2 endPosition) const {
    const Ref<GameObject> line = objLine->Clone(GetTransform());
    const Ref<RectTransform> rect = RectOf(*line);
    // A copy that cannot be stretched is still returned, so that the next run destroys it with the
    // others.
    if (!rect) return line;

    // A side from (0, 0) to (30, 40) gets an image 50 long, turned by about 53 degrees and centred
    // on (15, 20).
    const Vec2 span = endPosition - startPosition;
    line->GetComponent<Image>()->SetColor(_outlineColor);
    rect->SetLocalEulerAngles({0, 0, std::atan2(span.y, span.x) * RAD_TO_DEG});
    rect->SetAnchors(MIDDLE, MIDDLE);
    rect->SetPivot(MIDDLE);
    rect->SetSizeDelta({Length(span), outlineThickness});
    rect->SetAnchoredPosition(startPosition + span / 2.f);
    line->SetActive(true);
    return line;
}

}  // namespace hx
