#include "engine/render/texture.h"

#include <utility>

#include "engine/core/error.h"

namespace hx {
namespace {

bool IsAligned(Int2 value) { return value.x % Texture::ALIGNMENT == 0 && value.y % Texture::ALIGNMENT == 0; }

}  // namespace

Texture::Texture(Int2 size, TextureFormat format) : _size(size), _format(format) {
    if (size.x <= 0 || size.y <= 0 || (format == TextureFormat::Rgba && !IsAligned(size))) {
        throw Error("A texture cannot measure {0} x {1}", size.x, size.y);
    }
}

void Texture::Write(Int2 position, Int2 size, Texels texels) {
    if (std::ssize(texels) != std::ptrdiff_t{size.x} * size.y * BytesPerTexel()) {
        throw Error("{0} bytes do not fill a patch of {1} x {2}", texels.size(), size.x, size.y);
    }
    Write({position, size, [texels = std::move(texels)] { return texels; }});
}

void Texture::Write(Patch patch) {
    const Int2 end = patch.position + patch.size;
    const bool isInside = patch.position.x >= 0 && patch.position.y >= 0 && end.x <= _size.x && end.y <= _size.y;
    const bool isAligned = _format != TextureFormat::Rgba || (IsAligned(patch.position) && IsAligned(patch.size));
    if (!isInside || !isAligned) {
        throw Error("A patch of {0} x {1} cannot lie at ({2}, {3}) of its texture", patch.size.x, patch.size.y,
                    patch.position.x, patch.position.y);
    }
    if (patch.size.x > 0 && patch.size.y > 0) _patches.push_back(std::move(patch));
}

}  // namespace hx
