#include "engine/ecs/system.h"

#include "engine/core/log.h"

namespace hx {

void SystemGroup::OnUpdate() {
    // By index: a system may add another while it runs.
    for (size_t index = 0; index < _members.size(); ++index) {
        Guarded("A system's update", [&] { _members[index]->OnUpdate(); });
        _world->Sweep();
    }
}

System& SystemGroup::Adopt(std::unique_ptr<System> system) {
    System& member = *_members.emplace_back(std::move(system));
    member._world = _world;
    member._entity = _world->Enlist(member);
    member.OnCreate();
    return member;
}

}  // namespace hx
