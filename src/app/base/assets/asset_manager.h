#pragma once

#include "app/base/assets/asset_loader.h"
#include "app/base/singleton_mono.h"

namespace hx {

/// The game's door to its packed content. Every load throws until `Init` has completed.
class AssetManager final : public SingletonMono<AssetManager> {
public:
    enum class AssetLoadMode {
        /// The package that a tool or a test has filled in memory and made the default one.
        Simulate,
        /// The scrambled bundles that ship with the game.
        Offline,
        /// Downloadable bundles, which are not supported.
        HotUpdate,
    };

    static constexpr const char* PACKAGE_NAME = "DefaultPackage";

    void Describe(Fields& fields) override;

    Task<> Init();
    /// Closes the default package.
    static void Release();
    /// Opens the shipped bundles as the default package, unless one is open. Throws when they are missing or damaged.
    static void OpenShippedPackage();

    std::shared_ptr<AssetLoader> GetNewDefaultLoader() const { return std::make_shared<AssetLoader>(DefaultPackage()); }

    /// The caller awaits `Loaded()` and owns the handle.
    AssetHandle LoadAssetAsync(std::string_view location) const;
    AssetHandle LoadAssetSync(std::string_view location) const;

    /// Null when the location holds no `T`.
    template <class T>
    AssetPtr<T> LoadAssetSyncAsType(std::string_view location) const {
        return DefaultPackage()->Load<T>(location);
    }

    /// These three make an instance, as `AssetLoader` does.
    Ref<GameObject> LoadTemplateSync(std::string_view location, const Ref<Transform>& parent = nullptr) const;
    Task<Ref<GameObject>> LoadTemplateAsync(std::string_view location, const Ref<Transform>& parent = nullptr) const;
    template <class T>
    Ref<T> LoadTemplateSyncAsType(std::string_view location, const Ref<Transform>& parent = nullptr) const {
        return LoadTemplateSync(location, parent)->template GetComponent<T>();
    }

    const std::shared_ptr<Package>& DefaultPackage() const;

    AssetLoadMode RealDeviceMode = AssetLoadMode::Offline;

private:
    std::shared_ptr<Package> _defaultPackage;
};

}  // namespace hx
