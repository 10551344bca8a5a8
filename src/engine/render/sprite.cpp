/*
 * Packs and unpacks sprites, measures them in world units and places their pictures. A sprite
 * holds its picture compressed from construction on. The first request for its region hands that
 * picture to the shared atlas, and the answer is kept in the sprite. `Decode` reads fields by
 * position alone, so `Encode` must write the same fields in the same order.
 */
#include "engine/render/sprite.h"

#include <array>
#include <utility>

#include "engine/core/bytes.h"
#include "engine/render/atlas.h"
#include "engine/scene/engine.h"

namespace hx {

REGISTER_ASSET(Sprite);

std::shared_ptr<Sprite> Sprite::Decode(const AssetSource& source) {
    ByteReader reader(source.bytes);
    SpriteLayout layout;
    layout.size = {reader.Read<float>(), reader.Read<float>()};
    layout.pivot = {reader.Read<float>(), reader.Read<float>()};
    layout.pixelsPerUnit = reader.Read<float>();
    layout.border = reader.Read<SpriteBorder>();
    const Int2 texels{reader.Read<int>(), reader.Read<int>()};
    // A side of 4080 passes; 0 or 4081 throws before any sprite is made.
    if (texels.x <= 0 || texels.y <= 0 || texels.x > LARGEST_SIDE || texels.y > LARGEST_SIDE) {
        throw Error("The sprite {0} cannot measure {1} x {2}", source.location, texels.x, texels.y);
    }
    return std::make_shared<Sprite>(layout, CompressedImage{texels, std::string(reader.ReadText())});
}

std::string Sprite::Encode() const {
    ByteWriter writer;
    writer.Write(std::array{_layout.size.x, _layout.size.y, _layout.pivot.x, _layout.pivot.y, _layout.pixelsPerUnit});
    writer.Write(_layout.border);
    writer.Write(std::array{_image->size.x, _image->size.y});
    writer.WriteText(_image->bytes);
    return writer.Take();
}

Sprite::Sprite(const SpriteLayout& layout, CompressedImage image)
    : _layout(layout), _image(std::make_shared<CompressedImage>(std::move(image))) {
    // `Exists` is asked first, so that a sprite can also be made with no engine running; it then
    // gets no early pixels.
    const bool isShown = Engine::Exists() && Engine::Current().GetPlatform().GetDisplay();
    if (isShown && Atlas::IsLarge(_image->size)) _early = std::make_shared<EarlyPixels>(_image);
}

Sprite::Sprite(const SpriteLayout& layout, const Image32& image) : Sprite(layout, CompressedImage::Of(image)) {}

const Sprite& Sprite::White() {
    static const Sprite white(SpriteLayout{}, Image32(Int2(1), COLOR_WHITE));
    return white;
}

Rect Sprite::LocalRect() const {
    // A 200 x 100 sprite at 100 pixels per unit, with a centred pivot, gives x -1, y -0.5, width 2
    // and height 1.
    const Vec2 size = _layout.size / _layout.pixelsPerUnit;
    return {-size.x * _layout.pivot.x, -size.y * _layout.pivot.y, size.x, size.y};
}

Image32 Sprite::Pixels() const { return _image->Expand(); }

const TextureRegion& Sprite::Place() const {
    _region = Atlas::Shared().Place(_image, _early);
    return _region;
}

}  // namespace hx
