/*
 * Copies a template's object tree into a scene. Each copy made here is detached, and gets its pose
 * or its inactive state before Place puts it under the parent.
 */
#include "engine/assets/prefab.h"

#include "engine/assets/template_loader.h"

namespace hx {

REGISTER_ASSET(Prefab);

std::shared_ptr<Prefab> Prefab::Decode(const AssetSource& source) {
    auto prefab = std::make_shared<Prefab>();
    prefab->_root = LoadTemplate(source);
    return prefab;
}

Ref<GameObject> Prefab::Instantiate(Vec3 position, Quat rotation, const Ref<Transform>& parent) const {
    const std::shared_ptr<GameObject> instance = _root->CloneDetached();
    // The pose is given in world space; without a parent that is already the local pose.
    instance->GetTransform().SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    instance->GetTransform().SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    return GameObject::Place(instance, parent);
}

Ref<GameObject> Prefab::InstantiateAsleep(const Ref<Transform>& parent) const {
    const std::shared_ptr<GameObject> instance = _root->CloneDetached();
    instance->SetActive(false);
    return GameObject::Place(instance, parent);
}

}  // namespace hx
