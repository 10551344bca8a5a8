#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace hx {

/// A piece of loaded content, shared and never changed. Each kind of asset declares:
///
///     static constexpr std::string_view KIND = "Sprite";     // as the package labels its entries
///     static constexpr std::string_view EXTENSION = ".png";  // what a reference in content may leave out
///     static std::shared_ptr<Sprite> Decode(const AssetSource& source);
///
/// and has REGISTER_ASSET in its .cpp file. An asset with Describe(Fields&) needs no Decode: it is read from a
/// document.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Location() const { return _location; }
    /// The file's name, without folder or extension.
    std::string Name() const;

private:
    friend class Package;

    std::string _location;
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

/// The packed bytes of one asset. They stay valid for as long as a copy of this record lives.
struct AssetSource {
    DataNode Document() const { return DataNode::Decode(bytes); }

    std::string location;
    std::string_view bytes;
    std::shared_ptr<const std::string> bundle;
};

/// The folder in which a location written in content lies, unless it begins with "Assets/".
inline constexpr std::string_view PACKAGE_ROOT = "Assets/Package/";

namespace detail {

using AssetDecoder = std::shared_ptr<Asset> (*)(const AssetSource&);

void AddAssetKind(std::string_view kind, AssetDecoder decoder);
/// Null for an unknown kind.
AssetDecoder FindAssetDecoder(std::string_view kind);
void ReadAssetDocument(Field asset, const AssetSource& source);
AssetPtr<Asset> LoadReferencedAsset(const DataNode& reference, std::string_view kind, std::string_view extension);

template <class T>
bool RegisterAsset() {
    AddAssetKind(T::KIND, [](const AssetSource& source) -> std::shared_ptr<Asset> {
        if constexpr (requires { T::Decode(source); }) {
            return T::Decode(source);
        } else {
            auto asset = std::make_shared<T>();
            ReadAssetDocument(Field::Of(*asset), source);
            return asset;
        }
    });
    return true;
}

}  // namespace detail

/// The asset that a document names, as in "UI/Kit/Button". Empty for an empty node; fails with the node's place when
/// the package has no such asset.
template <std::derived_from<Asset> T>
AssetPtr<T> ReadAsset(const DataNode& reference) {
    return std::static_pointer_cast<const T>(detail::LoadReferencedAsset(reference, T::KIND, T::EXTENSION));
}

/// T must be complete where the field is described.
template <class T>
struct FieldTraits<AssetPtr<T>> final : detail::LeafTraits<AssetPtr<T>, FieldKind::Custom, &ReadAsset<T>> {};

}  // namespace hx

#define REGISTER_ASSET(Type) \
    [[maybe_unused]] static const bool IS_REGISTERED_##Type = ::hx::detail::RegisterAsset<Type>()
