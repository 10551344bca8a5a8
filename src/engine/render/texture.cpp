/*
 * Keeps a texture as a list of checked patches and turns texel blocks into uv regions. Sizes and
 * patch edges must be aligned, so that each reduced copy halves evenly.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/core/error.h"

namespace hx {

std::vector<Image32> Texture::Patch::Levels() const {
    std::vector<Image32> levels;
    levels.reserve(REDUCED_LEVELS + 1);
    levels.push_back(read());
    // Each level is made from the one before: 8 x 4 texels give 4 x 2, then 2 x 1.
    for (int level = 1; level <= REDUCED_LEVELS; ++level) levels.push_back(levels.back().Halved());
    return levels;
}

Texture::Texture(Int2 size) : _size(size) {
    if (size.x <= 0 || size.y <= 0 || size != Aligned(size))
        throw Error("A texture cannot measure {0} x {1}", size.x, size.y);
}

void Texture::Write(Patch patch) {
    const Int2 end = patch.position + patch.size;
    const bool isInside = patch.position.x >= 0 && patch.position.y >= 0 && end.x <= _size.x && end.y <= _size.y;
    // `Aligned` rounds up, so a position of 6 becomes 8, differs and is refused.
    if (!isInside || patch.position != Aligned(patch.position) || end != Aligned(end)) {
        throw Error("A patch of {0} x {1} cannot lie at ({2}, {3}) of its texture", patch.size.x, patch.size.y,
                    patch.position.x, patch.position.y);
    }
    _patches.push_back(std::move(patch));
}

TextureRegion Texture::Region(Int2 position, Int2 size) const {
    const Vec2 topLeft = Vec2(position) / Vec2(_size);
    const Vec2 bottomRight = Vec2(position + size) / Vec2(_size);
    // Rows run downwards, so the picture's bottom has the larger v.
    return {shared_from_this(), {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

}  // namespace hx
