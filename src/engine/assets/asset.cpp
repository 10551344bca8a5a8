/*
 * Keeps the table of decoders by asset kind and resolves the references that documents make to
 * other assets. Package looks decoders up here, and they may come back through LoadReferencedAsset
 * for what they need.
 */
#include "engine/assets/asset.h"

#include <filesystem>
#include <map>

#include "engine/assets/package.h"
#include "engine/core/field_reader.h"

namespace hx {
namespace {

std::map<std::string_view, detail::AssetDecoder>& Decoders() {
    // Built on first use, because registrations run while other files' statics are being
    // initialised. The keys are views, so the kind names must outlive the table.
    static std::map<std::string_view, detail::AssetDecoder> decoders;
    return decoders;
}

}  // namespace

std::string Asset::Name() const { return std::filesystem::path(_location).stem().string(); }

namespace detail {

void AddAssetKind(std::string_view kind, AssetDecoder decoder) { Decoders()[kind] = decoder; }

AssetDecoder FindAssetDecoder(std::string_view kind) {
    const auto found = Decoders().find(kind);
    return found == Decoders().end() ? nullptr : found->second;
}

void ReadAssetDocument(Field asset, const AssetSource& source) { FieldReader().Read(asset, source.Document()); }

AssetPtr<Asset> LoadReferencedAsset(const DataNode& reference, std::string_view kind, std::string_view extension) {
    std::string location = reference.AsText();
    if (location.empty()) return nullptr;
    if (!location.starts_with("Assets/")) location.insert(0, PACKAGE_ROOT);

    Package& package = Package::Default();
    // The location is tried as written, then with the extension: "UI/Button" becomes
    // "Assets/Package/UI/Button", then "Assets/Package/UI/Button.png" for a ".png" kind.
    if (package.KindOf(location) != kind) location += extension;
    if (package.KindOf(location) != kind) reference.Fail("there is no {0} \"{1}\"", kind, reference.text);
    return package.LoadAny(location);
}

}  // namespace detail
}  // namespace hx
