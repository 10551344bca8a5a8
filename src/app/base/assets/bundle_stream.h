#pragma once

#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "app/base/assets/bundle_mask.h"

namespace hx {

/// Reads a bundle file, every byte of which the packer has scrambled with `KEY`.
class BundleStream {
public:
    static constexpr uint8_t KEY = BUNDLE_MASK;

    /// Throws when the file cannot be opened.
    explicit BundleStream(const std::filesystem::path& file);

    /// Fills the start of `buffer` and returns how many bytes that was; 0 at the end of the file.
    size_t Read(std::span<char> buffer);

private:
    std::ifstream _file;
};

/// The package's decryption hook: a whole bundle, unscrambled in memory.
struct FileStreamDecryption {
    static constexpr size_t READ_BUFFER_SIZE = 1024;

    std::string operator()(const std::filesystem::path& bundleFile) const;
};

}  // namespace hx
