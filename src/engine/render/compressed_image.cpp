/*
 * Packs pictures with zlib and unpacks them, either on demand or ahead of time on another thread
 * through EarlyPixels.
 */
#include "engine/render/compressed_image.h"

#include <utility>

#include <zlib.h>

#include "engine/core/error.h"

namespace hx {

CompressedImage CompressedImage::Of(const Image32& image) {
    // The worst case for this input; compress then lowers it to the length really written.
    uLongf length = compressBound(image.bytes.size());
    std::string bytes(length, '\0');
    if (compress(reinterpret_cast<Bytef*>(bytes.data()), &length, image.bytes.data(), image.bytes.size()) != Z_OK) {
        throw Error("Cannot compress a picture of {0} x {1}", image.size.x, image.size.y);
    }
    return {image.size, bytes.substr(0, length)};
}

Image32 CompressedImage::Expand() const {
    Image32 image(size, COLOR_CLEAR);
    uLongf length = image.bytes.size();
    const int status =
        uncompress(image.bytes.data(), &length, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    // A stream that holds too few bytes still unpacks with Z_OK, so the length is compared too.
    if (status != Z_OK || length != image.bytes.size())
        throw Error("A picture of {0} x {1} is damaged", size.x, size.y);
    return image;
}

// The task holds its own share of the picture while it runs.
EarlyPixels::EarlyPixels(std::shared_ptr<const CompressedImage> image)
    : _image(std::move(image)), _ahead(std::async(std::launch::async, [image = _image] { return image->Expand(); })) {}

Image32 EarlyPixels::Take() const {
    const std::scoped_lock lock(_mutex);
    // Collecting the result waits for the task and rethrows its error. It can be taken once; later
    // calls expand the picture anew.
    if (_ahead.valid()) return _ahead.get();
    return _image->Expand();
}

}  // namespace hx
