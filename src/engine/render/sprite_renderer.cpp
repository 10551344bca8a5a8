/*
 * Draws a sprite as quads or as a mesh, choosing by the look's shading first and by the draw mode
 * second. Bars and plain simple sprites go straight into the draw list; `AddShape` builds
 * everything else in a scratch mesh. Shapes are always built unflipped: `Draw` mirrors the matrix,
 * and `LocalBounds` mirrors the rectangle to match. Whatever changes the sprite, flips, mode or
 * size must also report that the bounds changed.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/fields.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"

namespace hx {

REGISTER_COMPONENT(SpriteRenderer);

namespace {

constexpr Vec4 DEFAULT_TRAIL_COLOR(1, 1, 1, 0.85f);
constexpr float UP_DEGREES = 90;
constexpr float FULL_TURN_DEGREES = 360;

/// The one mesh in which all sprite renderers build their shapes, emptied.
Mesh& ScratchMesh() {
    // Each thread has its own mesh, and the next call on that thread empties it, so finish with
    // one shape before beginning another.
    thread_local Mesh mesh;
    mesh.Clear();
    return mesh;
}

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
    fields("sprite", _sprite)("color", color)("flipX", _flipX)("flipY", _flipY)("drawMode", _drawMode)("size", _size);
    Renderer::Describe(fields);
    // The fields may have been written directly, past the setters that would report the change.
    BoundsChanged();
}

void SpriteRenderer::SetSprite(AssetPtr<Sprite> sprite) {
    _sprite = std::move(sprite);
    BoundsChanged();
}

void SpriteRenderer::SetFlipX(bool isFlipped) {
    _flipX = isFlipped;
    BoundsChanged();
}

void SpriteRenderer::SetFlipY(bool isFlipped) {
    _flipY = isFlipped;
    BoundsChanged();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    _drawMode = mode;
    BoundsChanged();
}

void SpriteRenderer::SetSize(Vec2 size) {
    _size = size;
    BoundsChanged();
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    // This also guards `UnflippedRect`, which reads the sprite without a check.
    if (!_sprite) return Rect{};
    Rect rect = UnflippedRect();
    // Mirroring about the pivot turns a span of -1 to 3 into -3 to 1: the new left edge is the old
    // right edge negated, and the width stays.
    if (_flipX) rect.x = -rect.Max().x;
    if (_flipY) rect.y = -rect.Max().y;
    return rect;
}

Rect SpriteRenderer::UnflippedRect() const {
    if (_drawMode == SpriteDrawMode::Simple) return _sprite->LocalRect();
    // A size of 4 x 2 with its pivot at (0.25, 0.5) runs from (-1, -1) to (3, 1).
    const Vec2 corner = -_size * _sprite->Pivot();
    return Rect::FromCorners(corner, corner + _size);
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!_sprite || color.a <= 0) return;

    Mat4 toWorld = GetTransform().LocalToWorld();
    // Negating an axis of the matrix mirrors the shape about the pivot, which is the local origin.
    if (_flipX) toWorld[0] = -toWorld[0];
    if (_flipY) toWorld[1] = -toWorld[1];

    if (context.look.shading == Shading::Bar) {
        DrawBar(context, toWorld);
        return;
    }
    // Fan and chain change the shape itself, so even a simple sprite needs the mesh for them.
    const bool isWarped = context.look.shading == Shading::Fan || context.look.shading == Shading::Chain;
    if (_drawMode == SpriteDrawMode::Simple && !isWarped) {
        // The one quad that `AddShape` would make, straight into the list without a mesh between.
        const Rect rect = UnflippedRect();
        const Vec2 min = rect.Min();
        const Vec2 max = rect.Max();
        QuadPen(context.list, toWorld, context.look)
            .AddPicture(_sprite->Region(), {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}, color);
        return;
    }
    Mesh& mesh = ScratchMesh();
    AddShape(mesh, context.look);
    context.list.Draw(mesh, toWorld, context.look);
}

void SpriteRenderer::AddShape(Mesh& mesh, const Look& look) const {
    const Rect rect = UnflippedRect();
    if (look.shading == Shading::Fan) {
        // The sector is centred on straight up: an angle of 90 starts at 45 degrees, and the
        // default of 360 starts at -90.
        const float angle = look.Value(ShaderProperty::Angle, Vec4(FULL_TURN_DEGREES)).x;
        mesh.AddSector(*_sprite, rect, UP_DEGREES - angle / 2, angle, color);
    } else if (look.shading == Shading::Chain) {
        // The two values multiply to the number of links along the width: 3 and 2 on a width of 12
        // make each link 2 wide.
        const float links =
            look.Value(ShaderProperty::ScaleX, Vec4(1)).x * look.Value(ShaderProperty::MainTiling, Vec4(1)).x;
        // The time comes from the global values, not from the look, so chains with the same speed
        // scroll in step.
        const float time = ShaderValues::Global().GetFloat(ShaderProperty::EffectTime);
        const Vec2 scroll(time * look.Value(ShaderProperty::UvSpeed).x, 0);
        mesh.AddTiled(*_sprite, rect, {rect.width / links, rect.height}, scroll, color);
    } else if (_drawMode == SpriteDrawMode::Sliced) {
        // The border is in pixels and the rectangle in world units; at 100 pixels per unit, a
        // margin of 20 becomes 0.2.
        mesh.AddSliced(*_sprite, rect, 1 / _sprite->PixelsPerUnit(), color);
    } else if (_drawMode == SpriteDrawMode::Tiled) {
        mesh.AddTiled(*_sprite, rect, _sprite->LocalRect().Size(), Vec2(0), color);
    } else {
        mesh.AddSprite(*_sprite, rect, color);
    }
}

// Draws up to two parts side by side: the solid one up to `Clip2`, then the trail up to `Clip`.
// With `Clip` 0.8 and `Clip2` 0.5, the solid part covers 0 to 0.5 and the trail 0.5 to 0.8.
void SpriteRenderer::DrawBar(const DrawContext& context, const Mat4& toWorld) const {
    // Each part as `Mesh::AddSpritePart` would make it, straight into the list.
    const auto drawPart = [&](float from, float to, const Look& look) {
        if (from >= to) return;
        const TextureRegion& whole = _sprite->Region();
        const std::optional<PicturePart> shown = PartOfPicture(whole, UnflippedRect(), {from, 0, to - from, 1});
        if (!shown) return;
        QuadPen(context.list, toWorld, look)
            .AddPicture(*whole.texture, shown->uvBottomLeft, shown->uvTopRight, shown->corners, color);
    };

    const float trailEnd = Clamp01(context.look.Value(ShaderProperty::Clip, Vec4(1)).x);
    // The solid part never passes the trail's end: `Clip` 0.3 with `Clip2` 0.6 leaves a solid part
    // up to 0.3 and no trail. With neither value set, both ends are 1 and the whole sprite is
    // solid.
    const float solidEnd = std::min(Clamp01(context.look.Value(ShaderProperty::Clip2, Vec4(1)).x), trailEnd);
    drawPart(0, solidEnd, context.look);
    if (solidEnd == trailEnd) return;

    const Vec4 trailColor = context.look.Value(ShaderProperty::TrailColor, DEFAULT_TRAIL_COLOR);
    // The overlay goes on a copy, so the caller's look stays as it was; the trail colour's alpha
    // serves as the overlay's strength.
    Look trail = context.look;
    trail.Overlay(Vec3(trailColor), trailColor.w);
    drawPart(solidEnd, trailEnd, trail);
}

}  // namespace hx
