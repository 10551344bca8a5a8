/*
 * Keeps the loaded scenes in load order, with the boot scene at the front. Loading clones a model
 * under a new scene's hidden root, while unloading waits for the frame's end to destroy the tree
 * and drop the scene from the list.
 */
#include "engine/scene/scene_manager.h"

#include "engine/scene/behaviour_runner.h"
#include "engine/scene/waits.h"

namespace hx {
namespace {

Ref<GameObject> FindActive(const Transform& parent, std::string_view name) {
    for (const auto& child : parent.ChildObjects()) {
        // An inactive child hides its whole subtree from the search.
        if (!child->IsActiveSelf()) continue;
        if (child->name == name) return child.get();
        if (Ref<GameObject> found = FindActive(child->GetTransform(), name)) return found;
    }
    return nullptr;
}

}  // namespace

SceneManager::SceneManager() : _scenes{std::make_shared<Scene>("Boot")} {}

Ref<Scene> SceneManager::Load(std::string name, const GameObject& model) {
    const auto scene = std::make_shared<Scene>(std::move(name));
    _scenes.push_back(scene);
    Fill(*scene, model);
    sceneLoaded.Raise(*scene);
    return scene.get();
}

void SceneManager::Fill(Scene& scene, const GameObject& model) {
    const std::shared_ptr<GameObject> copy = model.CloneDetached();
    scene._root->SetActive(false);
    // Children() returns a copied list, which this loop needs because SetParent takes each child
    // out of the tree being walked.
    for (const Ref<Transform>& root : copy->GetTransform().Children()) root->SetParent(scene.Root(), false);
    scene._root->SetActive(true);
}

Task<> SceneManager::Unload(Ref<Scene> scene) {
    if (scene.Get() == &BootScene()) throw Error("The boot scene cannot be unloaded");
    Engine::Current().AtFrameEnd([this, scene] {
        // Two unloads of one scene in a frame both queue this; the second finds the handle empty.
        if (scene) UnloadNow(*scene);
    });
    co_await WaitUntil([scene] { return !scene; });
}

Ref<GameObject> SceneManager::FindObject(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (Ref<GameObject> found = FindActive(scene->Root(), name)) return found;
    }
    return nullptr;
}

void SceneManager::UnloadNow(Scene& scene) {
    scene.Destroy();
    std::erase_if(_scenes, [&](const auto& other) { return other.get() == &scene; });
}

void SceneManager::Shutdown() {
    // The copied list keeps the walk valid if a quit hook loads a scene.
    for (const auto& scene : std::vector(_scenes)) BehaviourRunner::AnnounceQuit(*scene->_root);
    while (_scenes.size() > 1) UnloadNow(*_scenes.back());
    BootScene().Destroy();
}

}  // namespace hx
