#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image32.h"

namespace hx {

struct TextureRegion;

/// A picture that triangles sample, kept as the list of the patches written to it, so that it needs no graphics device
/// and costs almost nothing until one draws it. Texel rows run downwards, and uv (0, 0) is the top-left corner.
class Texture final : public std::enable_shared_from_this<Texture> {
public:
    /// A block of texels; `read` produces them whenever a device needs them. Safe to read on any thread.
    struct Patch {
        Int2 position;
        Int2 size;
        std::function<Image32()> read;

        /// The texels, then each reduced copy of them.
        std::vector<Image32> Levels() const;
    };

    /// A texture has this many reduced copies, so its size and its patches must lie on multiples of `ALIGNMENT`.
    static constexpr int REDUCED_LEVELS = 2;
    static constexpr int ALIGNMENT = 1 << REDUCED_LEVELS;
    /// Square textures of this size are pages, which share draw calls. Any other needs draw calls of its own.
    static constexpr int PAGE_SIZE = 1024;

    /// Rounds up to multiples of `ALIGNMENT`.
    static Int2 Aligned(Int2 size) { return (size + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT; }

    /// What no patch covers is undefined. Always hold a texture in a `shared_ptr`.
    explicit Texture(Int2 size = Int2(PAGE_SIZE));

    Int2 Size() const { return _size; }
    bool IsPage() const { return _size == Int2(PAGE_SIZE); }

    void Write(Patch patch);
    /// The block of `size` texels whose top-left corner is `position`.
    TextureRegion Region(Int2 position, Int2 size) const;

    /// In the order written; the list only grows.
    const std::vector<Patch>& Patches() const { return _patches; }

private:
    Int2 _size;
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
