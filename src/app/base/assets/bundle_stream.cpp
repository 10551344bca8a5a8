/*
 * Reads a bundle block by block and XORs each byte with `KEY`, which undoes the packer's identical
 * XOR: 0x41 is stored as 0x1B and comes back as 0x41.
 */
#include "app/base/assets/bundle_stream.h"

#include <array>

#include "engine/core/error.h"

namespace hx {

BundleStream::BundleStream(const std::filesystem::path& file) : _file(file, std::ios::binary) {
    if (!_file) throw Error("Cannot open the bundle {0}", file.string());
}

size_t BundleStream::Read(std::span<char> buffer) {
    _file.read(buffer.data(), std::ssize(buffer));
    // The last block may be short: 2500 bytes arrive as 1024, 1024 and 452, then 0 ends the
    // caller's loop.
    const auto count = static_cast<size_t>(_file.gcount());
    for (char& byte : buffer.first(count)) byte = static_cast<char>(byte ^ KEY);
    return count;
}

std::string FileStreamDecryption::operator()(const std::filesystem::path& bundleFile) const {
    BundleStream stream(bundleFile);
    std::string bundle;
    bundle.reserve(std::filesystem::file_size(bundleFile));
    std::array<char, READ_BUFFER_SIZE> buffer{};
    while (const size_t count = stream.Read(buffer)) bundle.append(buffer.data(), count);
    return bundle;
}

}  // namespace hx
