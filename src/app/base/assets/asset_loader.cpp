/*
 * Turns locations into assets and template instances for one owner. Synchronous and asynchronous
 * loads share the handles in `_handles`, so a location asked for again finds its earlier handle.
 * Templates also pass through `RequireTemplate`, which throws before a null prefab could be
 * instantiated.
 */
#include "app/base/assets/asset_loader.h"

#include "engine/assets/prefab.h"
#include "engine/scene/engine.h"

namespace hx {
namespace {

// The result refers into the caller's pointer, so it must be used while that pointer lives. The
// callers below instantiate in the same expression that holds the temporary.
const Prefab& RequireTemplate(const AssetPtr<Prefab>& prefab, std::string_view location, const Package& package) {
    if (prefab) return *prefab;
    // The game asks only for what it ships, so a shipped package that lacks it is damaged, and whatever needed it
    // would fail again at every try.
    if (!package.Folder().empty() && Engine::Exists() && Engine::Current().ExitCode() == 0) {
        Engine::Current().Stop(
            Format("The game's content is damaged: the package in {0} lacks {1}. Install the game "
                   "again.",
                   package.Folder().string(), location));
    }
    throw Error("Asset Load Fail! location:{0}", location);
}

// A free coroutine that takes its arguments by value: they live in its frame, so the loader and
// the caller's string may be gone before the load ends.
Task<Ref<GameObject>> InstantiateWhenLoaded(Task<AssetPtr<Prefab>> load, std::string location, Ref<Transform> parent,
                                            std::shared_ptr<Package> package) {
    const bool hadParent = static_cast<bool>(parent);
    const AssetPtr<Prefab> prefab = co_await load;
    // A null parent from the start means the scene root, while one that became null during the
    // wait was destroyed. Only `hadParent` tells the two apart.
    if (hadParent && !parent) co_return nullptr;
    co_return RequireTemplate(prefab, location, *package).Instantiate(parent);
}

}  // namespace

Ref<GameObject> AssetLoader::LoadTemplateSync(std::string_view location, const Ref<Transform>& parent) {
    return RequireTemplate(LoadAssetSync<Prefab>(location), location, *_package).Instantiate(parent);
}

Ref<GameObject> AssetLoader::LoadTemplateSync(std::string_view location, Vec3 position, Quat rotation,
                                              const Ref<Transform>& parent) {
    return RequireTemplate(LoadAssetSync<Prefab>(location), location, *_package)
        .Instantiate(position, rotation, parent);
}

Ref<GameObject> AssetLoader::LoadTemplateAsleep(std::string_view location, const Ref<Transform>& parent) {
    return RequireTemplate(LoadAssetSync<Prefab>(location), location, *_package).InstantiateAsleep(parent);
}

Task<Ref<GameObject>> AssetLoader::LoadTemplateAsync(std::string_view location, const Ref<Transform>& parent) {
    return InstantiateWhenLoaded(LoadAssetAsync<Prefab>(location), std::string(location), parent, _package);
}

AssetPtr<Asset> AssetLoader::LoadNow(std::string_view location) {
    auto cached = _handles.find(location);
    if (cached == _handles.end()) cached = _handles.emplace(location, _package->LoadHandle(location)).first;
    // An asynchronous load that is still under way cannot be waited for here; the package has the same asset.
    return cached->second.IsDone() ? cached->second.Get() : _package->LoadAny(location);
}

AssetHandle AssetLoader::StartLoading(std::string_view location) {
    // A handle that is still loading is returned too, so two callers that ask for one location
    // wait for one load.
    if (const auto cached = _handles.find(location); cached != _handles.end()) return cached->second;
    return _handles.emplace(location, Package::LoadAsync(_package, std::string(location))).first->second;
}

}  // namespace hx
