/*
 * Objects wait in one queue per template path. A return deactivates the object, hangs it under the
 * pool and adds it at the back; a request takes the front one, or loads a new one through the
 * stage's loader when the queue is missing or empty.
 */
#include "battle/presentation/scene_object_pool.h"

#include "app/base/assets/asset_loader.h"
#include "battle/data/battle_stage.h"
#include "battle/presentation/battle_stage_camera.h"

namespace hx {

REGISTER_COMPONENT(SceneObjectPool);

Ref<GameObject> SceneObjectPool::GetSceneObject(World& world, std::string_view path, bool& isNewObject,
                                                bool autoActive) {
    const auto found = _poolDict.find(path);
    isNewObject = found == _poolDict.end() || found->second.empty();
    if (isNewObject) return world.Held<BattleStageLink>().stage->Loader().LoadTemplateSync(path);

    Ref<GameObject> object = std::move(found->second.front());
    found->second.pop_front();
    object->GetTransform().SetParent(nullptr);
    // Without `autoActive` the object comes out inactive, as ReturnToPool left it.
    if (autoActive) object->SetActive(true);
    return object;
}

void SceneObjectPool::ReturnToPool(std::string_view path, GameObject& object) {
    auto queue = _poolDict.find(path);
    if (queue == _poolDict.end()) queue = _poolDict.try_emplace(std::string(path)).first;
    object.SetActive(false);
    object.GetTransform().SetParent(GetTransform());
    queue->second.emplace_back(object);
}

void SceneObjectPool::DestroyAll() {
    for (auto& [path, queue] : _poolDict) {
        // The queue is emptied before its objects are destroyed. Its path stays in the map, and
        // GetSceneObject treats an empty queue like a missing one.
        for (const Ref<GameObject>& object : std::exchange(queue, {})) object->DestroyImmediate();
    }
}

}  // namespace hx
