/*
 * Carries a behaviour through waking, running, resting and teardown. `RefreshActivity` works out
 * the state from the object and the enabled flag, and `SetRunning` acts on changes only, joining
 * the runner's lists or asking to leave them. Flags for resting and unused hooks are set here, but
 * the runner removes entries later, in its sweep.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/log.h"
#include "engine/core/text_utils.h"
#include "engine/scene/behaviour_runner.h"
#include "engine/scene/waits.h"

namespace hx {

void Behaviour::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshActivity();
}

void Behaviour::Invoke(float seconds, std::function<void()> action) { InvokeLater(seconds, std::move(action)); }

Task<> Behaviour::InvokeLater(float seconds, std::function<void()> action) {
    // `CancelInvoke` raises the count, so every action still waiting finds a different number and
    // is dropped when its wait ends.
    const unsigned generation = _invokeGeneration;
    co_await Wait(seconds);
    if (!IsDestroyed() && generation == _invokeGeneration) action();
}

void Behaviour::StopAllRoutines() {
    for (const auto& routine : _routines) routine->isStopped = true;
    _routines.clear();
}

void Behaviour::Adopt(std::shared_ptr<CoroutineState> routine) {
    // A routine begun while the object is inactive or after teardown is stopped from the outset.
    routine->isStopped = _isTornDown || !GetObject().IsActiveInHierarchy();
    // Routines without a handle are dropped here, so the list does not grow with each one ever
    // run.
    std::erase_if(_routines, [](const auto& other) { return !other->handle; });
    _routines.push_back(std::move(routine));
}

void Behaviour::RefreshActivity() {
    // Asked anew at each step, because any hook may deactivate or destroy the object.
    const auto isObjectActive = [this] { return !_isTornDown && GetObject().IsActiveInHierarchy(); };
    // The flag is set before the hook runs, so a refresh from inside `Awake` cannot call it again.
    if (isObjectActive() && !std::exchange(_isAwake, true)) Call(&Behaviour::Awake, "Awake");
    if (!isObjectActive()) StopAllRoutines();
    SetRunning(_isEnabled && isObjectActive());
}

void Behaviour::TearDown() {
    // Set first, so that a hook which refreshes the activity during teardown cannot start the
    // behaviour again.
    _isTornDown = true;
    SetRunning(false);
    StopAllRoutines();
    if (_isAwake) Call(&Behaviour::OnDestroy, "OnDestroy");
}

void Behaviour::SetRunning(bool isRunning) {
    if (std::exchange(_isRunning, isRunning) == isRunning) return;
    if (isRunning) {
        Engine::Service<BehaviourRunner>().Add(*this);
        Call(&Behaviour::OnEnable, "OnEnable");
    } else {
        // Resting hooks return to their lists first; then each listed hook is reported for the
        // sweep. A behaviour that runs again before that sweep keeps its places.
        WakeAll();
        for (size_t hook = 0; hook < _listedHooks.size(); ++hook) MayLeave(hook);
        Call(&Behaviour::OnDisable, "OnDisable");
    }
}

void Behaviour::Rest(FrameHook hook) {
    const auto index = static_cast<size_t>(hook);
    if (_restingHooks[index]) return;
    _restingHooks.set(index);
    MayLeave(index);
}

void Behaviour::MarkUnused(FrameHook hook) {
    const auto index = static_cast<size_t>(hook);
    _unusedHooks.set(index);
    MayLeave(index);
}

void Behaviour::MayLeave(size_t hook) const {
    if (_listedHooks[hook]) Engine::Service<BehaviourRunner>().MayLeave(hook, _places[hook]);
}

void Behaviour::Wake(FrameHook hook) {
    const auto index = static_cast<size_t>(hook);
    _restingHooks.reset(index);
    // A hook that rested but was not yet swept out is still in its list, so clearing the flag is
    // enough.
    if (!_outHooks[index]) return;
    _outHooks.reset(index);
    Engine::Service<BehaviourRunner>().Return(*this, hook);
}

void Behaviour::WakeAll() {
    // A dying behaviour never runs again, so its places are left as they are.
    if (_isTornDown) {
        _outHooks.reset();
        return;
    }
    for (size_t hook = 0; hook < _restingHooks.size(); ++hook) {
        if (_restingHooks[hook]) Wake(static_cast<FrameHook>(hook));
    }
}

void Behaviour::Call(void (Behaviour::*hook)(), std::string_view hookName) {
    try {
        (this->*hook)();
    } catch (...) {
        Log::Exception(Format("{0}.{1}", TypeName(typeid(*this)), hookName), std::current_exception());
    }
}

}  // namespace hx
