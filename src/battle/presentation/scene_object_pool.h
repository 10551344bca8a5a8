#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/base/singleton_mono.h"

namespace hx {

class World;

/// Parks the scene objects that the battle no longer shows, by the location of their template, and hands them out again
/// before a new one is made. It ends with the battle scene, and they with it.
class SceneObjectPool final : public SingletonMono<SceneObjectPool> {
public:
    /// The oldest parked object, activated if `autoActive`; or else a new instance, as its template made it.
    Ref<GameObject> GetSceneObject(World& world, std::string_view path, bool& isNewObject, bool autoActive);

    void ReturnToPool(std::string_view path, GameObject& object);

    /// Destroys the parked objects.
    void DestroyAll();

private:
    std::map<std::string, std::deque<Ref<GameObject>>, std::less<>> _poolDict;
};

}  // namespace hx
