#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace hx {

enum class TextureFormat {
    /// Four bytes a texel, colour premultiplied by alpha.
    Rgba,
    /// One byte a texel: how much of it is covered with white. For glyphs, drawn at about their own size.
    Coverage,
};

/// A picture that triangles sample, kept as the list of the patches written to it, so that it needs no graphics device
/// and costs almost nothing until one draws it. Texel rows run downwards, and uv (0, 0) is the top-left corner.
class Texture final : public std::enable_shared_from_this<Texture> {
public:
    using Texels = std::vector<uint8_t>;

    /// A block of texels; `read` produces its rows when a device first needs them.
    struct Patch {
        Int2 position;
        Int2 size;
        std::function<Texels()> read;
    };

    /// `Rgba` textures have this many reduced copies, so their size and patches must lie on multiples of `ALIGNMENT`.
    static constexpr int REDUCED_LEVELS = 2;
    static constexpr int ALIGNMENT = 1 << REDUCED_LEVELS;

    /// Transparent until written. Always hold it in a `shared_ptr`.
    Texture(Int2 size, TextureFormat format);

    Int2 Size() const { return _size; }
    TextureFormat Format() const { return _format; }
    int BytesPerTexel() const { return _format == TextureFormat::Rgba ? 4 : 1; }

    void Write(Int2 position, Int2 size, Texels texels);
    void Write(Patch patch);

    /// In the order written; the list only grows.
    const std::vector<Patch>& Patches() const { return _patches; }

private:
    Int2 _size;
    TextureFormat _format;
    std::vector<Patch> _patches;
};

/// A rectangle of a texture, by the uv of the corners of the upright picture that it holds.
struct TextureRegion {
    std::shared_ptr<const Texture> texture;
    Vec2 bottomLeft{0, 1};
    Vec2 topRight{1, 0};

    /// The uv at `fraction` of the picture, measured from its bottom left.
    Vec2 At(Vec2 fraction) const { return bottomLeft + (topRight - bottomLeft) * fraction; }
};

}  // namespace hx
