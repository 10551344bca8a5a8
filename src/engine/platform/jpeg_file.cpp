#include "engine/platform/jpeg_file.h"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/error.h"

namespace hx {

void SaveJpeg(const Image32& image, const std::filesystem::path& path, int quality) {
    // The colours are premultiplied, so over black they are what they are; the encoder ignores the alpha.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.bytes.data()), image.size.x, image.size.y, 32,
                                           image.size.x * Image32::CHANNELS, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) throw Error("Cannot write {0}: {1}", path.string(), SDL_GetError());
    if (IMG_SaveJPG(surface.get(), path.c_str(), quality) != 0) {
        throw Error("Cannot write {0}: {1}", path.string(), SDL_GetError());
    }
}

}  // namespace hx
