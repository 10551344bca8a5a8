#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

inline constexpr std::string_view MANIFEST_FILE = "manifest";

/// The list of a package's bundles and of what each holds.
struct Manifest {
    struct Entry {
        std::string location;
        std::string kind;
    };

    struct Bundle {
        std::string file;
        /// Of the bundle before it is scrambled.
        uint32_t crc = 0;
        std::vector<Entry> entries;
    };

    /// Throws when the bytes are damaged.
    static Manifest Decode(std::string_view bytes);
    std::string Encode() const;

    std::vector<Bundle> bundles;
};

/// A bundle is the bytes of its assets, in the order of the manifest's entries.
std::string EncodeBundle(const std::vector<std::string_view>& assets);
/// The pieces point into the bytes. Throws when those are damaged.
std::vector<std::string_view> DecodeBundle(std::string_view bytes);

}  // namespace hx
