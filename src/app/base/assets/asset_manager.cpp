/*
 * Opens the default package that the mode calls for and forwards loads to it. `Init` stores the
 * package in `_defaultPackage`, and the loads reach it through `DefaultPackage`, which throws
 * while that is empty.
 */
#include "app/base/assets/asset_manager.h"

#include "app/base/assets/bundle_stream.h"
#include "engine/platform/platform.h"
#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(AssetManager);

void AssetManager::Describe(Fields& fields) { fields("RealDeviceMode", RealDeviceMode); }

Task<> AssetManager::Init() {
    switch (RealDeviceMode) {
        case AssetLoadMode::Simulate:
            if (!Package::HasDefault()) Package::SetDefault(std::make_shared<Package>());
            break;
        case AssetLoadMode::Offline: OpenShippedPackage(); break;
        // Both throwing cases leave before `_defaultPackage` is set, so loads after a failed first
        // `Init` throw as well.
        case AssetLoadMode::HotUpdate: throw Error("暂不支持热更新模式");
        default: throw Error("AssetManager 未知的资源加载模式{0}", RealDeviceMode);
    }
    // Takes a share in whichever package is the default now, including one that was opened before
    // `Init` ran.
    _defaultPackage = Package::Default().shared_from_this();
    co_return;
}

void AssetManager::Release() { Package::SetDefault(nullptr); }

void AssetManager::OpenShippedPackage() {
    if (Package::HasDefault()) return;
    const std::filesystem::path folder = Engine::Current().GetPlatform().PackageFolder();
    Package::SetDefault(std::make_shared<Package>(folder, FileStreamDecryption()));
}

AssetHandle AssetManager::LoadAssetAsync(std::string_view location) const {
    return Package::LoadAsync(DefaultPackage(), std::string(location));
}

AssetHandle AssetManager::LoadAssetSync(std::string_view location) const {
    return DefaultPackage()->LoadHandle(location);
}

Ref<GameObject> AssetManager::LoadTemplateSync(std::string_view location, const Ref<Transform>& parent) const {
    // The loader and its handles last only for this statement; the instance outlives them.
    return AssetLoader(DefaultPackage()).LoadTemplateSync(location, parent);
}

Task<Ref<GameObject>> AssetManager::LoadTemplateAsync(std::string_view location, const Ref<Transform>& parent) const {
    // The temporary loader is destroyed before the task is awaited. That works because the task
    // keeps its own copies of the location, the parent and the package.
    return AssetLoader(DefaultPackage()).LoadTemplateAsync(location, parent);
}

const std::shared_ptr<Package>& AssetManager::DefaultPackage() const {
    if (!_defaultPackage) throw Error("{0} is not open: AssetManager::Init has not completed", PACKAGE_NAME);
    return _defaultPackage;
}

}  // namespace hx
