/*
 * Keeps a list of listeners for each message id, each tied to an owner, and calls those whose
 * owner still lives.
 */
#include "app/events/message_manager.h"

#include "engine/core/error.h"

namespace hx {

void MessageManager::Register(const std::string& msgid, Ref<Object> owner, Listener func) {
    if (!func) return;
    EquipmentEvent& event = _msgMap[msgid];
    // Entries of dead owners leave at the next registration for the same id, so `Trigger` still
    // has to check each owner.
    std::erase_if(event, [](const Registration& old) { return !old.owner; });
    event.push_back({std::move(owner), std::move(func)});
}

void MessageManager::Trigger(const std::string& msgid, std::shared_ptr<EquipmentInfo> info) {
    const auto found = _msgMap.find(msgid);
    if (found == _msgMap.end()) throw Error("The given key '{0}' was not present in the dictionary.", msgid);

    const EquipmentEvent snapshot = found->second;  // a listener may open a screen that registers
    for (const Registration& registration : snapshot) {
        if (registration.owner) registration.func(info);
    }
}

}  // namespace hx
