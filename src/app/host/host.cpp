/*
 * Finds the named object's receiver and hands it the message under a guard; without an object or a
 * receiver the message is dropped silently.
 */
#include "app/host/host.h"

#include "engine/scene/scene_manager.h"

namespace hx {

void Host::SendMessage(std::string_view objectName, std::string_view method, const std::string& argument) {
    const Ref<GameObject> object = SceneManager::Instance().FindObject(objectName);
    const Ref<HostReceiver> receiver = object ? object->GetComponent<HostReceiver>() : nullptr;
    if (receiver) Guarded(method, [&] { receiver->OnHostMessage(method, argument); });
}

}  // namespace hx
