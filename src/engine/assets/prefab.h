#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/game_object.h"

namespace hx {

/// An object template: a tree of objects outside every scene, of which instances are copies.
class Prefab final : public Asset {
public:
    static constexpr std::string_view KIND = "Prefab";
    static constexpr std::string_view EXTENSION = ".prefab";
    static std::shared_ptr<Prefab> Decode(const AssetSource& source);

    /// For reading the template's components without making an instance.
    const GameObject& Root() const { return *_root; }

    /// The instance has the template's local pose, and has woken by the time it is returned.
    Ref<GameObject> Instantiate(const Ref<Transform>& parent = nullptr) const { return _root->Clone(parent); }
    /// With a pose in the world, which the instance has before it wakes.
    Ref<GameObject> Instantiate(Vec3 position, Quat rotation, const Ref<Transform>& parent = nullptr) const;
    /// With its root deactivated, so that no hook has run on it yet: it wakes when the caller activates it, once it
    /// is set up. An instance that stays hidden for a while costs nothing to wake until then.
    Ref<GameObject> InstantiateAsleep(const Ref<Transform>& parent) const;

private:
    std::shared_ptr<GameObject> _root;
};

}  // namespace hx
