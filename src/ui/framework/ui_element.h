#pragma once

#include <memory>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/waits.h"
#include "engine/ui/pointer/input_lock.h"
#include "engine/ui/ui_behaviour.h"
#include "ui/framework/view_data.h"

namespace hx {

class AssetLoader;
class UIAnimator;
class UIDialogue;

/// The base of every view: it is initialised once, shown and hidden any number of times, and destroyed.
///
/// The UI manager makes a view from the template that its class names in `static constexpr std::string_view LOCATION`.
/// A view inside another's template is driven by its owner instead. Destruction is final: an operation that is still
/// waiting then ends without its hooks. A view takes no input while it hides, nor once its close has begun.
class UIElement : public UIBehaviour, public IInputLock {
public:
    enum class Status { None, Initing, Inited, Showing, Idle, Hiding, Hidden, Destroyed };

    static constexpr std::string_view showAnimName = "show";
    static constexpr std::string_view hideAnimName = "hide";
    static constexpr Vec2 DialogDefaultOffset{-120, 345};

    const ViewData& Data() const { return _data; }
    /// Calls OnSetData unless it is the object already held. That can be before initialisation.
    void SetData(ViewData data);

    bool IsInited() const { return status == Status::Inited; }
    bool IsShowing() const { return status == Status::Showing; }
    bool IsIdle() const { return status == Status::Idle; }
    /// Also true when the view went with its parent.
    bool IsDestroyed() const { return status == Status::Destroyed || Object::IsDestroyed(); }
    bool CanShow() const { return status == Status::Inited || status == Status::Hidden; }
    bool CanHide() const { return IsIdle(); }
    /// From the moment that the manager begins to close it.
    bool IsClosing() const { return _isClosing; }

    /// Whether the view's own object is active.
    virtual bool Visibility() const;
    virtual void SetVisibility(bool isVisible);

    Task<> Initialize();
    /// Dropped, not queued, unless CanShow.
    Task<> Show();
    /// Dropped, not queued, unless CanHide.
    Task<> Hide();
    /// Closes the view through the manager, which keeps the stack and the queue in order.
    Task<> Close();
    /// Hides, then destroys. For the manager.
    Task<> CloseByManager();
    void Destroy();

    /// Ignores the player until the view is next shown. For a view that waits between its answer and its close.
    void LockInput() { _isInputLocked = true; }
    bool LocksInput() const override { return _isInputLocked || _isClosing || status == Status::Hiding; }

    /// The view's own loader, whose handles are released with it.
    AssetLoader& Loader();

    /// The scene of the dialogue table that the view's characters speak.
    virtual int dialogType() const { return 0; }
    virtual int Layer() const { return 0; }
    virtual bool DontCloseOnCloseAll() const { return false; }

    Status status = Status::None;
    /// Each is taken, at initialisation, from the first direct child that has one.
    Ref<UIAnimator> uiAnimator;
    Ref<UIDialogue> uiDialogue;
    /// Raised when a hide has ended.
    Signal<> hidden;

protected:
    virtual void OnSetData() {}

    virtual void OnInitStart() {}
    virtual Task<> DoInit();
    virtual void OnInitDone() {}

    virtual void OnShowStart() {}
    /// Plays the timeline "show" to its end, then starts the dialogue.
    virtual Task<> DoShow();
    virtual void OnShowDone() {}

    virtual void OnHideStart() {}
    /// Plays the timeline "hide" to its end, then stops the dialogue.
    virtual Task<> DoHide();
    virtual void OnHideDone() {}

    /// First and last in Destroy. A view that goes with its parent gets neither, only the engine's OnDestroy.
    virtual void OnCleanUp() {}
    virtual void OnDestroyed() {}

private:
    Task<> PlayAnimation(std::string_view name);
    bool HasDialogue() const;

    ViewData _data;
    bool _isClosing = false;
    bool _isBeingDestroyed = false;
    bool _isInputLocked = false;
    std::shared_ptr<AssetLoader> _loader;
};

}  // namespace hx
