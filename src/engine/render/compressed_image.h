#pragma once

#include <future>
#include <memory>
#include <mutex>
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

/// A picture that begins to unpack on a thread of its own as soon as it is made, for one that will be drawn soon and
/// takes long to unpack. May be used from any thread.
class EarlyPixels {
public:
    explicit EarlyPixels(std::shared_ptr<const CompressedImage> image);

    /// The first time, the pixels unpacked ahead, waiting for them if need be; later, unpacked anew. Throws as
    /// `Expand` does.
    Image32 Take() const;

private:
    std::shared_ptr<const CompressedImage> _image;
    mutable std::mutex _mutex;
    mutable std::future<Image32> _ahead;
};

}  // namespace hx
