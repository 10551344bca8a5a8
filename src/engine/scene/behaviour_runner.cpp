#include "engine/scene/behaviour_runner.h"

#include <algorithm>

namespace hx {

void BehaviourRunner::Add(Behaviour& behaviour) {
    const auto shared = std::static_pointer_cast<Behaviour>(behaviour.shared_from_this());
    if (!behaviour._isStarted) _newcomers.push_back(shared);
    for (size_t hook = 0; hook < _lists.size(); ++hook) {
        if (behaviour._listedHooks[hook] || behaviour._unusedHooks[hook]) continue;
        behaviour._listedHooks.set(hook);
        behaviour._places[hook] = _nextPlace;
        _lists[hook].push_back({_nextPlace++, shared});
        if (behaviour._restingHooks[hook]) MayLeave(hook, behaviour._places[hook]);
    }
}

void BehaviourRunner::Run(FrameHook hook) {
    constexpr std::array HOOKS{&Behaviour::FixedUpdate, &Behaviour::Update, &Behaviour::Animate,
                               &Behaviour::LateUpdate};
    const auto index = static_cast<size_t>(hook);
    const std::string_view name = EnumName(hook);
    StartNewcomers();

    List& list = _lists[index];
    _runningHook = index;
    // Hooks append to the list, and behaviours that wake go back into it.
    for (_cursor = 0, _end = list.size(); _cursor < _end; ++_cursor) {
        if (_cursor + FETCH_AHEAD < _end) PrefetchStates(list[_cursor + FETCH_AHEAD]);
        const Listed& listed = list[_cursor];
        Behaviour& behaviour = *listed.behaviour;
        // Only those from the first place that was told of a change can have stopped, rest the hook or not have
        // started: the others are called without reading their flags, which lie on a line that the call never needs.
        if (listed.place < _sweepFrom[index] || IsDue(behaviour, index)) behaviour.Call(HOOKS[index], name);
    }
    _runningHook.reset();
    Sweep(list, index);
}

void BehaviourRunner::Sweep(List& list, size_t hook) {
    const uint64_t from = std::exchange(_sweepFrom[hook], NOTHING_TO_SWEEP);
    if (from == NOTHING_TO_SWEEP) return;
    auto kept = static_cast<size_t>(std::ranges::lower_bound(list, from, {}, &Listed::place) - list.begin());
    for (size_t at = kept; at < list.size(); ++at) {
        if (at + FETCH_AHEAD < list.size()) PrefetchStates(list[at + FETCH_AHEAD]);
        Behaviour& behaviour = *list[at].behaviour;
        const bool stays = behaviour._isRunning && !behaviour._unusedHooks[hook];
        behaviour._listedHooks[hook] = stays;
        // A resting behaviour keeps its place, though it leaves the list.
        if (stays && behaviour._restingHooks[hook]) behaviour._outHooks.set(hook);
        if (!stays || behaviour._outHooks[hook]) continue;
        if (kept != at) list[kept] = std::move(list[at]);
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

bool BehaviourRunner::IsDue(const Behaviour& behaviour, size_t hook) {
    return behaviour._isRunning && behaviour._isStarted && !behaviour._restingHooks[hook];
}

void BehaviourRunner::PrefetchStates(const Listed& listed) {
    // Its table of hooks, and its flags.
    const Behaviour* behaviour = listed.behaviour.get();
    __builtin_prefetch(behaviour);
    __builtin_prefetch(&behaviour->_isRunning);
}

void BehaviourRunner::Return(Behaviour& behaviour, FrameHook hook) {
    const auto index = static_cast<size_t>(hook);
    List& list = _lists[index];
    const uint64_t place = behaviour._places[index];
    const auto at = std::ranges::lower_bound(list, place, {}, &Listed::place);
    const auto position = static_cast<size_t>(at - list.begin());
    list.insert(at, {place, std::static_pointer_cast<Behaviour>(behaviour.shared_from_this())});
    // One enabled in this frame may wake before it starts.
    if (!behaviour._isRunning || !behaviour._isStarted) MayLeave(index, place);
    if (_runningHook != index) return;
    // One that comes back behind the call in progress has had its turn in this pass; one ahead of it has it yet.
    if (position <= _cursor) ++_cursor;
    ++_end;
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
