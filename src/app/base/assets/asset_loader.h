#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/package.h"
#include "engine/scene/game_object.h"

namespace hx {

/// Loads for one owner, such as a view or a scene, and keeps one handle for each location until `ReleaseHandles`.
/// A template that cannot be loaded throws; any other asset is null then.
class AssetLoader {
public:
    explicit AssetLoader(std::shared_ptr<Package> package) : _package(std::move(package)) {}

    /// An instance under `parent`, or at the root of the active scene.
    Ref<GameObject> LoadTemplateSync(std::string_view location, const Ref<Transform>& parent = nullptr);
    Ref<GameObject> LoadTemplateSync(std::string_view location, Vec3 position, Quat rotation,
                                     const Ref<Transform>& parent = nullptr);
    /// Deactivated, and not yet woken: see `Prefab::InstantiateAsleep`.
    Ref<GameObject> LoadTemplateAsleep(std::string_view location, const Ref<Transform>& parent);
    /// Empty when `parent` is destroyed during the load. The task needs nothing more of the loader.
    Task<Ref<GameObject>> LoadTemplateAsync(std::string_view location, const Ref<Transform>& parent = nullptr);

    template <class T>
    AssetPtr<T> LoadAssetSync(std::string_view location) {
        return std::dynamic_pointer_cast<const T>(LoadNow(location));
    }

    template <class T>
    Task<AssetPtr<T>> LoadAssetAsync(std::string_view location) {
        return Await<T>(StartLoading(location));
    }

    /// Instances that were made from a released template stay.
    void ReleaseHandles() { _handles.clear(); }

private:
    template <class T>
    static Task<AssetPtr<T>> Await(AssetHandle handle) {
        co_await handle.Loaded();
        co_return handle.Get<T>();
    }

    AssetPtr<Asset> LoadNow(std::string_view location);
    AssetHandle StartLoading(std::string_view location);

    std::shared_ptr<Package> _package;
    std::map<std::string, AssetHandle, std::less<>> _handles;
};

}  // namespace hx
