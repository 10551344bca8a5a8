#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace hx {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), premultiplied.
struct Image32 {
    static constexpr int CHANNELS = 4;

    Image32() = default;
    Image32(Int2 imageSize, const Color& fill);

    uint8_t* Pixel(int x, int y) { return bytes.data() + Offset(x, y); }
    const uint8_t* Pixel(int x, int y) const { return bytes.data() + Offset(x, y); }

    /// Half the size, each pixel the mean of four.
    Image32 Halved() const;

    /// Writes an opaque PNG file of the picture as it looks over black. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    Int2 size{0, 0};
    std::vector<uint8_t> bytes;

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * size.x + x) * CHANNELS; }
};

}  // namespace hx
