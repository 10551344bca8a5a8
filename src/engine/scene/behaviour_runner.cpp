#include "engine/scene/behaviour_runner.h"

namespace hx {

void BehaviourRunner::Add(Behaviour& behaviour) {
    const auto shared = std::static_pointer_cast<Behaviour>(behaviour.shared_from_this());
    if (!behaviour._isStarted) _newcomers.push_back(shared);
    for (size_t hook = 0; hook < _lists.size(); ++hook) {
        if (behaviour._listedHooks[hook] || behaviour._unusedHooks[hook]) continue;
        behaviour._listedHooks.set(hook);
        _lists[hook].push_back(shared);
    }
}

void BehaviourRunner::Run(FrameHook hook) {
    constexpr std::array HOOKS{&Behaviour::FixedUpdate, &Behaviour::Update, &Behaviour::Animate,
                               &Behaviour::LateUpdate};
    const auto index = static_cast<size_t>(hook);
    const std::string_view name = EnumName(hook);
    StartNewcomers();

    List& list = _lists[index];
    for (size_t i = 0, count = list.size(); i < count; ++i) {  // hooks append to the list
        Behaviour& behaviour = *list[i];
        if (behaviour._isRunning && behaviour._isStarted) behaviour.Call(HOOKS[index], name);
    }
    std::erase_if(list, [index](const auto& behaviour) {
        const bool stays = behaviour->_isRunning && !behaviour->_unusedHooks[index];
        behaviour->_listedHooks[index] = stays;
        return !stays;
    });
}

void BehaviourRunner::AnnounceQuit(GameObject& root) {
    for (const Ref<Behaviour>& behaviour : root.GetComponentsInChildren<Behaviour>(true)) {
        if (behaviour && behaviour->_isAwake) behaviour->Call(&Behaviour::OnApplicationQuit, "OnApplicationQuit");
    }
}

void BehaviourRunner::StartNewcomers() {
    while (!_newcomers.empty()) {
        for (const auto& behaviour : std::exchange(_newcomers, {})) {
            if (!behaviour->_isRunning || std::exchange(behaviour->_isStarted, true)) continue;
            behaviour->Call(&Behaviour::Start, "Start");
        }
    }
}

}  // namespace hx
