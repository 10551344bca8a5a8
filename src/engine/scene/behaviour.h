#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"

namespace hx {

/// The hooks that run every frame, in their order.
enum class FrameHook { FixedUpdate, Update, Animate, LateUpdate, Count };

/// A component that acts. An exception from one of its hooks is logged, and the frame goes on.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Whether it is between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Calls the action after that many scaled seconds, unless this component is destroyed first.
    void Invoke(float seconds, std::function<void()> action);
    void CancelInvoke() { ++_invokeGeneration; }
    void StopAllRoutines();

    // The look-ups of the object, for short.
    template <class T>
    Ref<T> GetComponent() const {
        return GetObject().GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return GetObject().GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return GetObject().GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return GetObject().GetComponentInParent<T>();
    }

protected:
    /// Once, when the object is first active: inside Instantiate or AddComponent, if it is active then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first of the frame hooks.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after Awake. Everything that dies with this component can still be reached.
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    /// For a frame hook that would do nothing until `Wake`: meanwhile it is not called, and then it is called again in
    /// the place that it had among the others. Stopping wakes every hook.
    void Rest(FrameHook hook);
    void Wake(FrameHook hook);

private:
    friend class BehaviourRunner;
    friend class Routine;

    // A frame hook that is not overridden drops out of its list at the first call.
    virtual void FixedUpdate() { MarkUnused(FrameHook::FixedUpdate); }
    virtual void Update() { MarkUnused(FrameHook::Update); }
    /// For animators: after the entity systems, before LateUpdate.
    virtual void Animate() { MarkUnused(FrameHook::Animate); }
    virtual void LateUpdate() { MarkUnused(FrameHook::LateUpdate); }

    void MarkUnused(FrameHook hook);
    /// Tells the runner that the hook's list may have to let this behaviour go at its next sweep.
    void MayLeave(size_t hook) const;
    void RefreshActivity() final;
    void TearDown() final;
    void SetRunning(bool isRunning);
    void WakeAll();
    void Call(void (Behaviour::*hook)(), std::string_view hookName);
    void Adopt(std::shared_ptr<CoroutineState> routine);
    Task<> InvokeLater(float seconds, std::function<void()> action);

    using HookSet = std::bitset<static_cast<size_t>(FrameHook::Count)>;

    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isTornDown = false;
    HookSet _unusedHooks;
    HookSet _listedHooks;
    HookSet _restingHooks;
    /// Resting hooks whose runner has taken them out of its list; they keep their places there.
    HookSet _outHooks;
    std::array<uint64_t, static_cast<size_t>(FrameHook::Count)> _places{};
    unsigned _invokeGeneration = 0;
    std::vector<std::shared_ptr<CoroutineState>> _routines;
};

}  // namespace hx
