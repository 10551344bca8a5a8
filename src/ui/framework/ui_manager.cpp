/*
 * Turns requests into views and keeps the registry, popup queue and screen stack in step as views
 * come and go. An opening request takes a pooled view or loads and prepares a new one, registers
 * it, and passes it to Admit, which picks the layer and decides whether it shows now. Closing runs
 * the other way: the view is unregistered, leaves queue or stack so that the next one can show,
 * and is then pooled or closed. Views can be destroyed during a wait, so registering and closing
 * first purge the lists with DropDestroyedViews.
 */
#include "ui/framework/ui_manager.h"

#include <algorithm>

#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"
#include "app/scenes/scene_loader.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas.h"
#include "player/player_prompts.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<UIManager>();

/// Whether the layer holds a view whose close has not begun. A hidden one counts only when `countsHidden`.
bool HasOpenView(const RectTransform& layer, bool countsHidden) {
    for (int i = 0; i < layer.ChildCount(); ++i) {
        const GameObject& object = layer.GetChild(i).GetObject();
        if (!countsHidden && !object.IsActiveSelf()) continue;
        const Ref<UIElement> view = object.GetComponent<UIElement>();
        if (!view || !(view->IsClosing() || view->IsDestroyed())) return true;
    }
    return false;
}

bool IsGone(const Ref<UIElement>& view) { return !view || view->IsDestroyed(); }

void ReportCreationFailure(std::string_view className) {
    LOG.ErrorFormat("UIManager Create Fail! Type: {0}", className);
    Log::Exception("a view's creation", std::current_exception());
}

/// The player's rules show their notices as toasts.
const bool SHOWS_PLAYER_TOASTS = [] {
    // This runs during static initialisation, so the manager is looked up when a toast is wanted
    // and not here.
    PlayerPrompts::ToastShower() = [](std::string_view messageId, float duration,
                                      std::span<const FormatArgument> arguments) {
        UIManager::Instance().ShowFormattedToast(messageId, duration, arguments);
    };
    return true;
}();

}  // namespace

REGISTER_COMPONENT(UIManager);

void UIManager::Describe(Fields& fields) { fields("uiRoot", _uiRoot)("layerRoots", _layerRoots); }

Task<> UIManager::Init() {
    IsShuttingDown = false;
    auto& progress = SceneLoader::Instance().OnLoadProgress;
    // Dropping the old connection first keeps a second Init from handling each message twice.
    progress.Disconnect(*this);
    progress.Connect(*this, [this](const auto& message) { OnSceneLoad(message.State, message.Progress); });
    co_return;
}

Canvas& UIManager::GetCanvas() const { return *_uiRoot->GetObject().GetComponent<Canvas>(); }

RectTransform& UIManager::LayerRoot(UIPanel::PanelType type) const { return *At(_layerRoots, static_cast<int>(type)); }

bool UIManager::HasPrograss() const { return HasOpenView(LayerRoot(UIPanel::PanelType::Progress), true); }

// Popups waiting in the queue already lie on this layer, so hidden ones must not count.
bool UIManager::HasPopup() const { return HasOpenView(LayerRoot(UIPanel::PanelType::Popup), false); }

Task<Ref<UIElement>> UIManager::CreateView(Request request) {
    // Has to precede ParentFor, which could not tell a destroyed parent from none and would put
    // the view under the UI root.
    if (request.HasLostParent()) co_return nullptr;
    if (const Ref<UIElement> reused = Reuse(request)) co_return reused;

    const auto object = co_await AssetManager::Instance().LoadTemplateAsync(request.location, ParentFor(request));
    if (!object) co_return nullptr;
    const Ref<UIElement> view = request.attach(*object);
    co_await Prepare(view, request);
    co_return Register(view, request.location);
}

Ref<UIElement> UIManager::CreateViewNow(const Request& request) {
    if (request.HasLostParent()) return nullptr;
    if (const Ref<UIElement> reused = Reuse(request)) return reused;

    const auto object = AssetManager::Instance().LoadTemplateSync(request.location, ParentFor(request));
    const Ref<UIElement> view = request.attach(*object);
    Prepare(view, request);
    return Register(view, request.location);
}

Task<Ref<UIElement>> UIManager::OpenView(Request request) {
    const Ref<UIElement> view = co_await CreateView(request);
    if (view && Admit(*view, request)) co_await view->Show();
    co_return view;
}

Ref<UIElement> UIManager::OpenViewNow(const Request& request) {
    const Ref<UIElement> view = CreateViewNow(request);
    if (view && Admit(*view, request)) view->Show();
    return view;
}

Ref<UIElement> UIManager::Reuse(const Request& request) {
    const Ref<UIElement> view = _pool.TryGet(request.className);
    if (!view) return nullptr;
    view->GetTransform().SetParent(ParentFor(request), false);
    view->SetData(request.data);
    return Register(view, request.location);
}

Ref<Transform> UIManager::ParentFor(const Request& request) const {
    return request.parent ? request.parent : Ref<Transform>(UIRoot());
}

/// A view that fails here is still handed out; it never shows, because it is not initialised.
Task<> UIManager::Prepare(Ref<UIElement> view, Request request) {
    // Both arguments are copies because CreateViewNow does not wait: its request may be gone while
    // Initialize is still suspended.
    try {
        view->SetData(request.data);
        co_await view->Initialize();
    } catch (...) {
        ReportCreationFailure(request.className);
    }
}

Ref<UIElement> UIManager::Register(Ref<UIElement> view, std::string location) {
    DropDestroyedViews();
    if (IsGone(view)) return nullptr;
    _elements.push_back({view, std::move(location)});
    return view;
}

/// Applies the rules of layers, queue and stack. Returns whether the view is to be shown now.
bool UIManager::Admit(UIElement& view, const Request& request) {
    const Ref<UIPanel> panel = Ref<UIElement>(view).As<UIPanel>();
    if (!panel || request.parent.WasSet()) return true;

    panel->GetTransform().SetParent(At(_layerRoots, panel->Layer()), false);
    bool isHeldBack = false;
    if (panel->isQueue()) {
        // Tested before the push: the first popup finds the queue empty and shows, the second
        // finds one entry and waits for LeaveQueue.
        isHeldBack = !_popupPanels.empty();
        _popupPanels.push_back(panel);
    }
    if (panel->isStack()) {
        // The old top is hidden even if the new screen is held back; ShowTopScreen shows the new
        // one when the progress view closes.
        if (!_stackPanels.empty()) _stackPanels.back()->Hide();
        isHeldBack = HasPrograss();
        _stackPanels.push_back(panel);
    }
    return !isHeldBack;
}

Task<bool> UIManager::ShowAsync(std::string location, ViewData data) {
    const Ref<UIElement> view = Find(location);
    if (!view) co_return false;
    if (data) view->SetData(std::move(data));
    co_await view->Show();
    co_return true;
}

Task<bool> UIManager::HideAsync(std::string location) {
    const Ref<UIElement> view = Find(location);
    if (!view) co_return false;
    co_await view->Hide();
    co_return true;
}

Task<> UIManager::HideAsync(Ref<UIElement> element) {
    if (!FindRegistration(element)) co_return;
    co_await element->Hide();
    Unregister(element);
}

Task<> UIManager::CloseAsync(Ref<UIElement> element) {
    DropDestroyedViews();
    const Registration* registration = FindRegistration(element);
    if (!registration) co_return;
    // Copied, because Unregister erases the entry that the pointer refers to.
    const std::string location = registration->location;
    Unregister(element);  // first, because the hooks of the views shown below may close this one again

    bool isPooled = false;
    if (const Ref<UIPanel> panel = element.As<UIPanel>()) {
        if (panel->isQueue()) {
            LeaveQueue(panel, location);
        } else if (panel->type() == UIPanel::PanelType::Progress) {
            // Screens opened under the progress view were stacked but held back by Admit; the
            // topmost is due now.
            ShowTopScreen();
        }
        if (panel->isStack()) LeaveStack(panel, location);
        UIPanel& closing = *panel;
        // typeid of a reference gives the object's own class, so the key matches the className
        // that RequestFor builds for it. The view may enter the pool still visible, and TryGet
        // passes it over until CanShow holds.
        isPooled = closing.isPool() && _pool.ReturnElement(closing, TypeName(typeid(closing)));
    }

    if (!isPooled) co_return co_await element->CloseByManager();
    while (element && element->IsShowing()) co_await NextFrame();
    if (element) co_await element->Hide();
    // A view that cannot be shown at this point may already be back in use, so it keeps its
    // parent.
    if (element && element->CanShow()) element->GetTransform().SetParent(nullptr, false);
}

void UIManager::LeaveQueue(const Ref<UIPanel>& panel, const std::string& location) {
    // Read before the erase. With A, B and C queued, closing A shows B, while closing B is logged
    // and leaves A as the head.
    const bool wasHead = !_popupPanels.empty() && _popupPanels.front() == panel;
    std::erase(_popupPanels, panel);
    if (!wasHead) return LOG.ErrorFormat("[UIManager] {0}: Popup Queue error.", location);
    if (!_popupPanels.empty()) _popupPanels.front()->Show();
}

void UIManager::LeaveStack(const Ref<UIPanel>& panel, const std::string& location) {
    // With A, B and C stacked, closing C shows B again; closing A is logged and shows nothing,
    // since C is still the top.
    const bool wasTop = !_stackPanels.empty() && _stackPanels.back() == panel;
    std::erase(_stackPanels, panel);
    if (!wasTop) return LOG.WarnFormat("[UIManager] {0}: Not stack top.", location);
    ShowTopScreen();
}

void UIManager::ShowOverlay() {
    DropDestroyedViews();
    if (!HasPrograss()) ShowTopScreen();
}

void UIManager::ShowTopScreen() {
    // At most one deferred show is pending, so an older one is cancelled before the top is shown
    // anew.
    _showOnceHidden.Disconnect();
    if (_stackPanels.empty()) return;
    const Ref<UIPanel> top = _stackPanels.back();
    if (top->status != UIElement::Status::Hiding) {
        top->Show();
        return;
    }
    // It would drop a Show now, and leave no screen at all.
    _showOnceHidden = top->hidden.Connect([this, top] {
        _showOnceHidden.Disconnect();
        // The stack may have changed while the screen was hiding; a screen that is no longer the
        // top stays hidden.
        if (!_stackPanels.empty() && _stackPanels.back() == top) top->Show();
    });
}

Task<> UIManager::CloseAll() {
    co_await CloseEach(false);
    co_await CloseEach(true);
    // A popup that was spared, or opened during the waits, may have queued behind one that is now gone.
    DropDestroyedViews();
    if (!_popupPanels.empty()) _popupPanels.front()->Show();
}

Task<> UIManager::CloseEach(bool directlyUnderRoot) {
    const std::vector<Registration> snapshot = _elements;  // views come and go during the waits
    for (const Registration& registration : snapshot) {
        const Ref<UIElement> view = registration.element;
        // Earlier waits may have closed or destroyed this view; testing that first also keeps
        // GetTransform from being called on a destroyed one.
        if (!FindRegistration(view) || (view->GetTransform().Parent() == _uiRoot.Get()) != directlyUnderRoot) continue;
        if (GetRootElement(*view).DontCloseOnCloseAll()) continue;

        // With the view out of all three lists before the wait, a CloseAsync from its own hooks
        // finds nothing to do. LeaveQueue and LeaveStack are bypassed so that no next popup or
        // screen is shown in between.
        Unregister(view);
        std::erase(_popupPanels, view.As<UIPanel>());
        std::erase(_stackPanels, view.As<UIPanel>());
        co_await view->CloseByManager();
    }
}

UIElement& UIManager::GetRootElement(UIElement& element) const {
    UIElement* outermost = &element;
    // Starts at the parent and lets each view further out replace the last, so a bubble inside a
    // popup gives the popup.
    for (Transform* above = element.GetTransform().Parent(); above && above != _uiRoot.Get(); above = above->Parent()) {
        if (const Ref<UIElement> view = above->GetObject().GetComponent<UIElement>()) outermost = view.Get();
    }
    return *outermost;
}

Ref<UIElement> UIManager::Find(std::string_view location) const {
    for (const Registration& registration : _elements) {
        if (registration.location == location && !IsGone(registration.element)) return registration.element;
    }
    return nullptr;
}

const UIManager::Registration* UIManager::FindRegistration(const Ref<UIElement>& element) const {
    if (IsGone(element)) return nullptr;
    const auto found = std::ranges::find(_elements, element, &Registration::element);
    // The pointer goes into _elements and holds only until that vector next changes.
    return found == _elements.end() ? nullptr : &*found;
}

void UIManager::Unregister(const Ref<UIElement>& element) {
    std::erase_if(_elements, [&](const Registration& registration) { return registration.element == element; });
}

/// Forgets the views that were destroyed behind the manager's back, as bubbles are with their parent.
void UIManager::DropDestroyedViews() {
    // Noted before the purge, which moves the next popup up. If A is destroyed with B waiting, no
    // LeaveQueue runs for A, so B has to be shown here.
    const bool hasLostHead = !_popupPanels.empty() && IsGone(_popupPanels.front());
    std::erase_if(_elements, [](const Registration& registration) { return IsGone(registration.element); });
    std::erase_if(_popupPanels, IsGone);
    std::erase_if(_stackPanels, IsGone);
    if (hasLostHead && !_popupPanels.empty()) _popupPanels.front()->Show();
}

}  // namespace hx
