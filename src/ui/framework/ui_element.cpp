/*
 * Takes a view through its life, from initialisation through showing and hiding to destruction,
 * with hooks for subclasses around the steps. Initialize, Show and Hide set the status, call a
 * start hook, await the overridable work and finish with a done hook. Hooks and waits can both end
 * in the view's destruction, so IsDestroyed is tested again after them. Close goes to the UI
 * manager, for which CloseByManager does the hiding and destroying.
 */
#include "ui/framework/ui_element.h"

#include "app/base/assets/asset_manager.h"
#include "engine/scene/waits.h"
#include "ui/framework/dialogs/ui_dialogue.h"
#include "ui/framework/ui_animator.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

template <class T>
Ref<T> FindOnDirectChild(const Transform& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (const Ref<T> found = parent.GetChild(i).GetObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace

void UIElement::SetData(ViewData data) {
    if (data == _data) return;
    // Stored before the hook runs, so OnSetData can read it through Data().
    _data = std::move(data);
    OnSetData();
}

bool UIElement::Visibility() const { return !IsDestroyed() && GetObject().IsActiveSelf(); }

void UIElement::SetVisibility(bool isVisible) {
    if (!IsDestroyed()) GetObject().SetActive(isVisible);
}

Task<> UIElement::Initialize() {
    if (IsDestroyed()) co_return;
    SetVisibility(false);
    status = Status::Initing;
    OnInitStart();
    if (!IsDestroyed()) co_await DoInit();
    if (IsDestroyed()) co_return;
    // Set before the hook, so OnInitDone can already call Show, which CanShow would otherwise
    // refuse.
    status = Status::Inited;
    OnInitDone();
}

Task<> UIElement::DoInit() {
    uiAnimator = FindOnDirectChild<UIAnimator>(GetTransform());
    if (uiAnimator) uiAnimator->Init();
    uiDialogue = FindOnDirectChild<UIDialogue>(GetTransform());
    if (uiDialogue) uiDialogue->Init(dialogType(), DialogDefaultOffset);
    co_return;
}

Task<> UIElement::Show() {
    if (IsDestroyed() || _isClosing || !CanShow()) co_return;
    // Set before the first wait, so a second Show in the meantime is dropped by CanShow.
    status = Status::Showing;
    _isInputLocked = false;
    GetObject().SetActive(true);
    OnShowStart();
    if (!IsDestroyed()) co_await DoShow();
    if (IsDestroyed()) co_return;
    // Idle comes before the hook, so OnShowDone may itself call Hide.
    status = Status::Idle;
    OnShowDone();
}

Task<> UIElement::DoShow() {
    co_await PlayAnimation(showAnimName);
    // The view may have gone during the animation; HasDialogue tests for that before the dialogue
    // is touched.
    if (HasDialogue()) uiDialogue->OnShow();
}

Task<> UIElement::Hide() {
    if (IsDestroyed() || !CanHide()) co_return;
    status = Status::Hiding;
    OnHideStart();
    if (!IsDestroyed()) co_await DoHide();
    // Runs while the object is still active and the status is still Hiding.
    if (!IsDestroyed()) OnHideDone();
    if (IsDestroyed()) co_return;
    SetVisibility(false);
    status = Status::Hidden;
    // Comes last, so listeners find the view inactive and Hidden, ready to be shown again. A view
    // destroyed during the hide does not raise it.
    hidden.Raise();
}

Task<> UIElement::DoHide() {
    co_await PlayAnimation(hideAnimName);
    if (HasDialogue()) uiDialogue->OnHide();
}

Task<> UIElement::PlayAnimation(std::string_view name) {
    const float seconds = uiAnimator && !IsDestroyed() ? uiAnimator->Play(name) : 0;
    // A missing animator or timeline gives 0 seconds, and the step goes on without a wait.
    if (seconds > 0) co_await WaitRealtime(seconds);
}

bool UIElement::HasDialogue() const { return !IsDestroyed() && uiDialogue && uiDialogue->hasDialog; }

Task<> UIElement::Close() {
    if (UIManager::IsShuttingDown) return {};
    return UIManager::Instance().CloseAsync(this);
}

Task<> UIElement::CloseByManager() {
    if (std::exchange(_isClosing, true)) co_return;
    // Hide does nothing unless the view is idle, so a view closed while still showing is destroyed
    // without its hide animation.
    co_await Hide();
    Destroy();
}

void UIElement::Destroy() {
    // The flag is set before OnCleanUp, so a Destroy called from that hook returns at once.
    if (IsDestroyed() || std::exchange(_isBeingDestroyed, true)) return;
    Guarded("a view's clean-up", [this] { OnCleanUp(); });
    GetObject().Destroy();
    status = Status::Destroyed;
    // Released after OnCleanUp, which can still use the loaded assets.
    _loader.reset();
    OnDestroyed();
}

AssetLoader& UIElement::Loader() {
    // Created on first use, so a view that loads nothing through it has no loader.
    if (!_loader) _loader = AssetManager::Instance().GetNewDefaultLoader();
    return *_loader;
}

}  // namespace hx
