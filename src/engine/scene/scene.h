#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace hx {

/// A set of objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _root->name; }
    std::vector<Ref<GameObject>> RootObjects() const;
    bool Contains(const GameObject& object) const { return object.GetTransform().IsChildOf(Root()); }
    /// The hidden parent of the root objects.
    Transform& Root() const { return _root->GetTransform(); }

private:
    friend class SceneManager;

    void Destroy();

    std::shared_ptr<GameObject> _root;
};

}  // namespace hx
