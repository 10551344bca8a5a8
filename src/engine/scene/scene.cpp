/*
 * Hangs a scene's objects under one hidden root object, so destroying that root takes the whole
 * tree before the scene itself is marked destroyed.
 */
#include "engine/scene/scene.h"

namespace hx {

Scene::Scene(std::string name) : _root(GameObject::CreateDetached(std::move(name), std::make_shared<Transform>())) {
    _root->_isSceneRoot = true;
    _root->RefreshActivity();
}

std::vector<Ref<GameObject>> Scene::RootObjects() const {
    std::vector<Ref<GameObject>> objects;
    for (const auto& object : Root().ChildObjects()) objects.emplace_back(object.get());
    return objects;
}

void Scene::Destroy() {
    _root->DestroyImmediate();
    MarkDestroyed();
}

}  // namespace hx
