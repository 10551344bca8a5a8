/*
 * Builds, shrinks and writes pictures whose colours are already multiplied by their alpha. The
 * constructor sizes the buffer for the whole picture, and halving relies on it to make its target.
 * Saving changes a copy, so the picture itself stays as it was.
 */
#include "engine/render/image32.h"

#include <algorithm>
#include <cmath>

#include <png.h>

#include "engine/core/error.h"

namespace hx {
namespace {

uint8_t ToByte(float share) { return static_cast<uint8_t>(RoundToInt(Clamp01(share) * UINT8_MAX)); }

}  // namespace

Image32::Image32(Int2 imageSize, const Color& fill) : size(imageSize), bytes(Offset(0, imageSize.y)) {
    const uint8_t pixel[CHANNELS] = {ToByte(fill.r * fill.a), ToByte(fill.g * fill.a), ToByte(fill.b * fill.a),
                                     ToByte(fill.a)};
    // A new vector is zeroed, which already is the clear pixel.
    if (pixel[3] == 0) return;
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = pixel[i % CHANNELS];
}

Image32 Image32::Halved() const {
    // Rounds down, so an odd last row or column is left out: 5 pixels become 2, made from the
    // first 4.
    Image32 half(size / 2, COLOR_CLEAR);
    for (int y = 0; y < half.size.y; ++y) {
        const uint8_t* upper = Pixel(0, 2 * y);
        const uint8_t* lower = Pixel(0, 2 * y + 1);
        uint8_t* target = half.Pixel(0, y);
        for (int x = 0; x < half.size.x; ++x, upper += 2 * CHANNELS, lower += 2 * CHANNELS, target += CHANNELS) {
            for (int channel = 0; channel < CHANNELS; ++channel) {
                const int sum = upper[channel] + upper[channel + CHANNELS] + lower[channel] + lower[channel + CHANNELS];
                // Adding 2 rounds to the nearest instead of down: a sum of 7 gives 2, not 1.
                target[channel] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

void Image32::SavePng(const std::filesystem::path& path) const {
    std::vector<uint8_t> opaque = bytes;
    // Premultiplied colours are already what shows over black, so alpha alone has to change.
    for (size_t alpha = CHANNELS - 1; alpha < opaque.size(); alpha += CHANNELS) opaque[alpha] = UINT8_MAX;

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = size.x;
    png.height = size.y;
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, opaque.data(), 0, nullptr)) {
        throw Error("Cannot write {0}: {1}", path.string(), std::string(png.message));
    }
}

}  // namespace hx
