#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace hx {

/// The margins of a sprite that keep their size when it is drawn sliced, in pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// How a sprite's picture is measured and anchored.
struct SpriteLayout {
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;
};

struct CompressedImage;
class EarlyPixels;
struct Image32;

/// A picture with a size, a pivot and a border. It stays compressed, and takes no room in an atlas, until it is drawn.
class Sprite final : public Asset {
public:
    static constexpr std::string_view KIND = "Sprite";
    static constexpr std::string_view EXTENSION = ".png";
    /// In texels: with its padding, the picture must fit a texture of 4096.
    static constexpr int LARGEST_SIDE = 4080;

    /// The packed form, which `Encode` makes.
    static std::shared_ptr<Sprite> Decode(const AssetSource& source);
    std::string Encode() const;

    Sprite(const SpriteLayout& layout, CompressedImage image);
    /// `image` is premultiplied, and may have any number of texels for each pixel of the layout.
    Sprite(const SpriteLayout& layout, const Image32& image);

    /// One opaque white pixel, for untextured shapes.
    static const Sprite& White();

    /// In design pixels.
    Vec2 Size() const { return _layout.size; }
    /// As a fraction of the size, from the bottom left.
    Vec2 Pivot() const { return _layout.pivot; }
    float PixelsPerUnit() const { return _layout.pixelsPerUnit; }
    const SpriteBorder& Border() const { return _layout.border; }
    /// The rectangle that the sprite covers around its pivot, in world units.
    Rect LocalRect() const;

    /// Unpacks the picture, for tools.
    Image32 Pixels() const;
    /// Where the picture lies in the atlases. It never moves once asked for.
    const TextureRegion& Region() const { return _region.texture ? _region : Place(); }

private:
    /// Out of line, as a picture is placed once and then asked for by every drawing of it.
    const TextureRegion& Place() const;

    SpriteLayout _layout;
    std::shared_ptr<const CompressedImage> _image;
    /// For a large picture that a window will show, which a screen's first frame would otherwise wait to unpack.
    std::shared_ptr<const EarlyPixels> _early;
    mutable TextureRegion _region;
};

}  // namespace hx
