#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/base/singleton.h"
#include "engine/core/ref.h"

namespace hx {

struct EquipmentInfo;

/// Carries what the player does in the equipment cells and popups to the equipment screen, by message id.
class MessageManager final : public Singleton<MessageManager> {
public:
    using Listener = std::function<void(std::shared_ptr<EquipmentInfo>)>;

    /// `func` is called for as long as `owner` lives. An empty `func` is ignored.
    void Register(const std::string& msgid, Ref<Object> owner, Listener func);
    /// Calls the listeners in the order they were added. Throws for an id that was never registered.
    void Trigger(const std::string& msgid, std::shared_ptr<EquipmentInfo> info);
    void Clear() { _msgMap.clear(); }

private:
    struct Registration {
        Ref<Object> owner;
        Listener func;
    };
    using EquipmentEvent = std::vector<Registration>;

    std::map<std::string, EquipmentEvent> _msgMap;
};

}  // namespace hx
