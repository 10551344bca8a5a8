#pragma once

#include <string>

#include "engine/render/image32.h"

namespace hx {

/// A deflated picture. Flat art shrinks some thirty times, so all of it can stay in memory in this form.
struct CompressedImage {
    static CompressedImage Of(const Image32& image);

    /// Throws when the bytes are not a picture of this size.
    Image32 Expand() const;

    Int2 size{0, 0};
    std::string bytes;
};

}  // namespace hx
