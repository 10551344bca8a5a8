/*
 * Turns a sprite, or the white one where none is set, into a mesh of the kind that the image type
 * and the sprite's border call for. Setters go through `ChangeMesh`, so an equal value causes no
 * rebuild, and `OnPopulateMesh` later fits the mesh to the rectangle from `DrawnRect`. For
 * layouts, `Measure` offers the sprite's size where the sprite is not meant to stretch or repeat.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/sprite.h"

namespace hx {
namespace {

constexpr float TWELVE_O_CLOCK = 90;
constexpr float FULL_TURN = 360;

bool HasBorder(const Sprite& sprite) {
    const SpriteBorder& border = sprite.Border();
    return border.left + border.top + border.right + border.bottom > 0;
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    fields("sprite", _sprite);
    Graphic::Describe(fields);
    fields("type", _type)("fillMethod", _fillMethod)("fillAmount", _fillAmount);
    fields("borderScale", _borderScale)("preserveAspect", _preserveAspect);
}

void Image::SetSprite(AssetPtr<Sprite> sprite) {
    // Another sprite can change what `Measure` answers, so the layout has to run again as well.
    if (ChangeMesh(_sprite, std::move(sprite))) layout::MarkForRebuild(GetRectTransform());
}

void Image::SetType(ImageType type) { ChangeMesh(_type, type); }

void Image::SetFillMethod(FillMethod method) { ChangeMesh(_fillMethod, method); }

void Image::SetFillAmount(float amount) { ChangeMesh(_fillAmount, Clamp01(amount)); }

void Image::SetPreserveAspect(bool preserve) { ChangeMesh(_preserveAspect, preserve); }

void Image::SetNativeSize() {
    if (_sprite) GetRectTransform().SetSize(_sprite->Size());
}

LayoutSize Image::Measure(Axis axis) {
    // A bordered or tiled sprite suits many sizes, so it answers -1 and leaves the preference to
    // other components, or to the present size of the rectangle.
    const bool hasOwnSize = _sprite && !HasBorder(*_sprite) && _type != ImageType::Tiled;
    return {.preferred = hasOwnSize ? _sprite->Size()[axis] : -1};
}

void Image::OnPopulateMesh(Mesh& mesh) {
    const Rect rect = DrawnRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const Sprite& sprite = _sprite ? *_sprite : Sprite::White();
    // Filled comes first because `AddFilled` deals with borders itself. A tiled image without a
    // sprite falls through to the branches below.
    if (_type == ImageType::Filled) {
        AddFilled(mesh, sprite, rect);
    } else if (_type == ImageType::Tiled && _sprite) {
        mesh.AddTiled(sprite, rect, sprite.Size() * _borderScale, Vec2(0), GetColor());
    } else if (HasBorder(sprite)) {
        mesh.AddSliced(sprite, rect, _borderScale, GetColor());
    } else {
        mesh.AddSprite(sprite, rect, GetColor());
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = GetRectTransform().GetRect();
    if (!_preserveAspect || !_sprite) return rect;
    // The smaller scale makes the whole sprite fit. A sprite of 100 by 50 in a rectangle of 200 by
    // 200 has the scales 2 and 4, takes 2, and is drawn 200 by 100 about the centre.
    const Vec2 scale = rect.Size() / _sprite->Size();
    const Vec2 half = _sprite->Size() * std::min(scale.x, scale.y) / 2.f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

/// A sprite with a border keeps both its end caps as the bar shortens; any other is cut off.
void Image::AddFilled(Mesh& mesh, const Sprite& sprite, const Rect& rect) const {
    if (_fillAmount <= 0) return;
    // The shown part in fractions of the rectangle, measured from its lower left corner.
    Rect part{0, 0, 1, 1};
    switch (_fillMethod) {
        case FillMethod::Clockwise:
            // The sign gives the direction: a quarter filled clockwise sweeps -90 degrees from the
            // top.
            return mesh.AddSector(sprite, rect, TWELVE_O_CLOCK, -FULL_TURN * _fillAmount, GetColor());
        case FillMethod::Anticlockwise:
            return mesh.AddSector(sprite, rect, TWELVE_O_CLOCK, FULL_TURN * _fillAmount, GetColor());
        case FillMethod::FromLeft: part = {0, 0, _fillAmount, 1}; break;
        case FillMethod::FromRight: part = {1 - _fillAmount, 0, _fillAmount, 1}; break;
        case FillMethod::FromBottom: part = {0, 0, 1, _fillAmount}; break;
        case FillMethod::FromTop: part = {0, 1 - _fillAmount, 1, _fillAmount}; break;
    }
    if (HasBorder(sprite)) {
        // A quarter from the right of a rectangle 200 wide has a part from 0.75 to 1, so the bar
        // runs from 150 to 200.
        const Rect bar =
            Rect::FromCorners(rect.Min() + part.Min() * rect.Size(), rect.Min() + part.Max() * rect.Size());
        mesh.AddSliced(sprite, bar, _borderScale, GetColor());
    } else {
        mesh.AddSpritePart(sprite, rect, part, GetColor());
    }
}

}  // namespace hx
