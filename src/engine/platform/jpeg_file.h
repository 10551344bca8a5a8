#pragma once

#include <filesystem>

#include "engine/render/image32.h"

namespace hx {

/// Writes an opaque JPEG file of the picture as it looks over black: small enough to show in a document. The quality
/// runs from 1 to 100. Throws when the file cannot be written.
void SaveJpeg(const Image32& image, const std::filesystem::path& path, int quality = 85);

}  // namespace hx
