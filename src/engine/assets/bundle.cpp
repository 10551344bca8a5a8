/*
 * Reads and writes the manifest and the bundles that it lists. The manifest is a version, a
 * checksum and a body, and decoding checks the first two before it parses the third. Neither the
 * body nor a bundle stores how many items it has; both are read to their end.
 */
#include "engine/assets/bundle.h"

#include "engine/core/bytes.h"
#include "engine/core/error.h"

namespace hx {
namespace {

constexpr uint32_t FORMAT_VERSION = 1;

Manifest::Bundle ReadBundle(ByteReader& reader) {
    Manifest::Bundle bundle;
    bundle.file = reader.ReadText();
    // The name is joined to the package's folder later, so it must not contain a path.
    if (bundle.file.find('/') != std::string::npos) throw Error("A bundle lies outside the package");
    bundle.crc = reader.Read<uint32_t>();
    for (size_t left = reader.ReadCount(); left > 0; --left) {
        // Braces evaluate from left to right, so the location is read before the kind. The
        // arguments of an ordinary call would have no such fixed order.
        bundle.entries.push_back({std::string(reader.ReadText()), std::string(reader.ReadText())});
    }
    return bundle;
}

}  // namespace

Manifest Manifest::Decode(std::string_view bytes) {
    ByteReader wrapping(bytes);
    if (wrapping.Read<uint32_t>() != FORMAT_VERSION) throw Error("The format is unknown");
    const auto crc = wrapping.Read<uint32_t>();
    const std::string_view body = wrapping.ReadText();
    if (Crc32(body) != crc) throw Error("The checksum is wrong");

    Manifest manifest;
    for (ByteReader reader(body); !reader.IsAtEnd();) manifest.bundles.push_back(ReadBundle(reader));
    return manifest;
}

std::string Manifest::Encode() const {
    ByteWriter writer;
    // The order of the fields must match ReadBundle; a change to it needs a new format version.
    for (const Bundle& bundle : bundles) {
        writer.WriteText(bundle.file);
        writer.Write(bundle.crc);
        writer.WriteCount(bundle.entries.size());
        for (const Entry& entry : bundle.entries) {
            writer.WriteText(entry.location);
            writer.WriteText(entry.kind);
        }
    }
    const std::string body = writer.Take();

    ByteWriter wrapping;
    wrapping.Write(FORMAT_VERSION);
    wrapping.Write(Crc32(body));
    wrapping.WriteText(body);
    return wrapping.Take();
}

std::string EncodeBundle(const std::vector<std::string_view>& assets) {
    ByteWriter writer;
    for (const std::string_view asset : assets) writer.WriteText(asset);
    return writer.Take();
}

std::vector<std::string_view> DecodeBundle(std::string_view bytes) {
    std::vector<std::string_view> assets;
    // Empty input gives no assets. The number of pieces is not judged here; Package compares it
    // with the manifest.
    for (ByteReader reader(bytes); !reader.IsAtEnd();) assets.push_back(reader.ReadText());
    return assets;
}

}  // namespace hx
