#include "app/base/assets/asset_loader.h"

#include "engine/assets/prefab.h"

namespace hx {
namespace {

const Prefab& RequireTemplate(const AssetPtr<Prefab>& prefab, std::string_view location) {
    if (!prefab) throw Error("Asset Load Fail! location:{0}", location);
    return *prefab;
}

Task<Ref<GameObject>> InstantiateWhenLoaded(Task<AssetPtr<Prefab>> load, std::string location, Ref<Transform> parent) {
    const bool hadParent = static_cast<bool>(parent);
    const AssetPtr<Prefab> prefab = co_await load;
    if (hadParent && !parent) co_return nullptr;
    co_return RequireTemplate(prefab, location).Instantiate(parent);
}

}  // namespace

Ref<GameObject> AssetLoader::LoadTemplateSync(std::string_view location, const Ref<Transform>& parent) {
    return RequireTemplate(LoadAssetSync<Prefab>(location), location).Instantiate(parent);
}

Ref<GameObject> AssetLoader::LoadTemplateSync(std::string_view location, Vec3 position, Quat rotation,
                                              const Ref<Transform>& parent) {
    return RequireTemplate(LoadAssetSync<Prefab>(location), location).Instantiate(position, rotation, parent);
}

Ref<GameObject> AssetLoader::LoadTemplateAsleep(std::string_view location, const Ref<Transform>& parent) {
    return RequireTemplate(LoadAssetSync<Prefab>(location), location).InstantiateAsleep(parent);
}

Task<Ref<GameObject>> AssetLoader::LoadTemplateAsync(std::string_view location, const Ref<Transform>& parent) {
    return InstantiateWhenLoaded(LoadAssetAsync<Prefab>(location), std::string(location), parent);
}

AssetPtr<Asset> AssetLoader::LoadNow(std::string_view location) {
    auto cached = _handles.find(location);
    if (cached == _handles.end()) cached = _handles.emplace(location, _package->LoadHandle(location)).first;
    // An asynchronous load that is still under way cannot be waited for here; the package has the same asset.
    return cached->second.IsDone() ? cached->second.Get() : _package->LoadAny(location);
}

AssetHandle AssetLoader::StartLoading(std::string_view location) {
    if (const auto cached = _handles.find(location); cached != _handles.end()) return cached->second;
    return _handles.emplace(location, Package::LoadAsync(_package, std::string(location))).first->second;
}

}  // namespace hx
