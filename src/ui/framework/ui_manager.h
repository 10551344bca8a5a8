#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app/base/singleton_mono.h"
#include "engine/core/text_utils.h"
#include "engine/scene/game_object.h"
#include "ui/framework/dialogs/dialog_notification.h"
#include "ui/framework/ui_element_pool.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class Canvas;
class DayLifeBehaviour;
class DialogView;
class FormationReadiness;
class HpWarningBehaviour;
enum class SceneState;

/// Makes every view from its template, puts it on its layer and closes it. Screens form a stack of which only the top
/// is shown, and popups a queue of which only the head is; a view that is given a parent takes part in neither.
///
/// An operation's result is empty when the view, or the parent it was meant for, was destroyed meanwhile.
class UIManager final : public SingletonMono<UIManager> {
public:
    using DialogNotification = hx::DialogNotification;
    using AlertCallback = std::function<void(const DialogNotification&)>;

    void Describe(Fields& fields) override;

    Task<> Init();

    RectTransform& UIRoot() const { return *_uiRoot; }
    Canvas& GetCanvas() const;
    /// Whether a loading screen or cut scene, whose close has not begun, holds new screens back.
    bool HasPrograss() const;
    /// Whether a popup, whose close has not begun, stands over the screens.
    bool HasPopup() const;

    /// Makes, initialises and registers a view without showing it.
    template <class T>
    Task<Ref<T>> CreateAsync(ViewData data = {}, Ref<Transform> parent = {}) {
        return CreateAsync<T>(LocationOf<T>(), std::move(data), std::move(parent));
    }
    template <class T>
    Task<Ref<T>> CreateAsync(std::string_view location, ViewData data, Ref<Transform> parent) {
        return Typed<T>(CreateView(RequestFor<T>(location, std::move(data), std::move(parent))));
    }
    /// The same at once. A view whose initialisation waits is not yet initialised on return.
    template <class T>
    Ref<T> CreateSync(std::string_view location, ViewData data = {}, Ref<Transform> parent = {}) {
        return CreateViewNow(RequestFor<T>(location, std::move(data), std::move(parent))).template As<T>();
    }

    /// Completes when the view is shown, or held back by the queue or by a progress view.
    template <class T>
    Task<Ref<T>> CreateAndShowPanelAsync(ViewData data = {}, Ref<Transform> parent = {}) {
        return CreateAndShowPanelAsync<T>(LocationOf<T>(), std::move(data), std::move(parent));
    }
    template <class T>
    Task<Ref<T>> CreateAndShowPanelAsync(std::string_view location, ViewData data, Ref<Transform> parent) {
        return Typed<T>(OpenView(RequestFor<T>(location, std::move(data), std::move(parent))));
    }

    /// Loads the template at once, and returns while the view is still showing.
    template <class T>
    Ref<T> CreateAndShowPanelSync(ViewData data = {}, Ref<Transform> parent = {}) {
        return CreateAndShowPanelSync<T>(LocationOf<T>(), std::move(data), std::move(parent));
    }
    template <class T>
    Ref<T> CreateAndShowPanelSync(std::string_view location, ViewData data, Ref<Transform> parent) {
        return OpenViewNow(RequestFor<T>(location, std::move(data), std::move(parent))).template As<T>();
    }

    /// Shows a registered view again, with new data if any is given. False when there is no such view.
    template <class T>
    Task<bool> ShowAsync(ViewData data = {}) {
        return ShowAsync(std::string(LocationOf<T>()), std::move(data));
    }
    Task<bool> ShowAsync(std::string location, ViewData data);
    /// The view stays registered. False when there is no such view.
    Task<bool> HideAsync(std::string location);
    /// The view stays alive, but the manager forgets it.
    Task<> HideAsync(Ref<UIElement> element);

    template <class T>
    Task<> CloseAsync() {
        return CloseAsync(LocationOf<T>());
    }
    Task<> CloseAsync(std::string_view location) { return CloseAsync(Find(location)); }
    /// Does nothing for a view that is not registered, and so nothing the second time.
    Task<> CloseAsync(Ref<UIElement> element);
    /// Closes the views one after another, sparing those within a view that is DontCloseOnCloseAll.
    Task<> CloseAll();

    /// The oldest registered view made from the location, or nothing. Throws when that view is no T.
    template <class T>
    Ref<T> TryGet(std::string_view location = T::LOCATION) const {
        const Ref<UIElement> found = Find(location);
        const Ref<T> typed = found.As<T>();
        if (found && !typed) throw Error("The view at {0} is no {1}", location, TypeName(typeid(T)));
        return typed;
    }

    /// The outermost view that contains the element, which may be the element itself.
    UIElement& GetRootElement(UIElement& element) const;
    /// Shows the top screen, unless a progress view is up.
    void ShowOverlay();

    /// A duration of 0 is one second.
    void ShowToast(std::string text, float duration = 0);
    template <class... Args>
    void ShowToastLocalize(std::string_view messageId, float duration = 0, const Args&... arguments) {
        const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
        ShowFormattedToast(messageId, duration, list);
    }
    void ShowFormattedToast(std::string_view messageId, float duration, std::span<const FormatArgument> arguments);

    /// The loading screen follows the scene loader, and closes by itself when the new scene reports that it is loaded.
    Task<> ShowLoading();
    Task<> ShowEnterLoading();
    Task<> HideLoading();

    /// The callback is made at most once, with the answer, while the alert is still on screen.
    void ShowAlertDialog(DialogNotification notification, AlertCallback callback = {}, std::string_view location = {});

    /// Completes when the covers have met.
    Task<> ShowCutScene();
    Task<> CloseCutScene();
    /// The lineup that the cut scene keeps from taking drags while it covers the screen; empty outside a battle.
    Ref<FormationReadiness> GetFormationReadiness() const { return _formationReadiness; }
    void SetFormationReadiness(Ref<FormationReadiness> lineup) { _formationReadiness = std::move(lineup); }

    Task<Ref<DialogView>> ShowOneDialog(std::string message, Ref<RectTransform> parent, bool autoKill, bool isLeft);
    Task<Ref<DialogView>> ShowOneDialogByKey(std::string_view multiLanguageKey, Ref<RectTransform> parent,
                                             bool autoKill, bool isLeft, bool autoFit);

    /// Opens the night mask on first use. It keeps the focus of that first call.
    void ShowDayLife(Vec3 focus3DPosition);
    Ref<DayLifeBehaviour> GetDayLifeBehaviour() const { return _dayLifeObj; }
    void PlayDayLifeFadeIn();
    void PlayDayLifeFadeOut();
    /// The main camera's viewport point.
    static Vec2 GetNormalizedUVWith3DPosition(Vec3 position);
    /// Maps pixels from the canvas's centre to fractions from its bottom left.
    Vec2 GetNormalizedPosition(Vec2 positionInScreen) const;

    void SetHpWarningObj(Ref<HpWarningBehaviour> obj) { hpWarningObj = std::move(obj); }
    void ClearHpWarningObj();
    void StartHpWarning();
    void StopHpWarning();
    void HideHpWarning();

    Ref<HpWarningBehaviour> hpWarningObj;

private:
    /// What to make, with the view's class erased.
    struct Request {
        bool HasLostParent() const { return parent.WasSet() && !parent; }

        std::string className;
        Ref<UIElement> (*attach)(GameObject& object);
        std::string location;
        ViewData data;
        Ref<Transform> parent;
    };

    struct Registration {
        Ref<UIElement> element;
        std::string location;
    };

    template <class T>
    static std::string_view LocationOf() {
        if constexpr (requires { T::LOCATION; }) {
            return T::LOCATION;
        } else {
            throw Error("UIElement 未注册location type: {0}", TypeName(typeid(T)));
        }
    }

    template <class T>
    static Request RequestFor(std::string_view location, ViewData data, Ref<Transform> parent) {
        const auto attach = [](GameObject& object) -> Ref<UIElement> { return object.GetOrAddComponent<T>(); };
        return {TypeName(typeid(T)), attach, std::string(location), std::move(data), std::move(parent)};
    }

    template <class T>
    static Task<Ref<T>> Typed(Task<Ref<UIElement>> view) {
        co_return (co_await view).template As<T>();
    }

    Task<Ref<UIElement>> CreateView(Request request);
    Ref<UIElement> CreateViewNow(const Request& request);
    Task<Ref<UIElement>> OpenView(Request request);
    Ref<UIElement> OpenViewNow(const Request& request);
    Ref<UIElement> Reuse(const Request& request);
    Ref<Transform> ParentFor(const Request& request) const;
    static Task<> Prepare(Ref<UIElement> view, Request request);
    Ref<UIElement> Register(Ref<UIElement> view, std::string location);
    bool Admit(UIElement& view, const Request& request);

    Ref<UIElement> Find(std::string_view location) const;
    const Registration* FindRegistration(const Ref<UIElement>& element) const;
    void Unregister(const Ref<UIElement>& element);
    void DropDestroyedViews();
    void LeaveQueue(const Ref<UIPanel>& panel, const std::string& location);
    void LeaveStack(const Ref<UIPanel>& panel, const std::string& location);
    void ShowTopScreen();
    Task<> CloseEach(bool directlyUnderRoot);
    RectTransform& LayerRoot(UIPanel::PanelType type) const;

    Task<> OpenLoading(std::string_view location);
    Task<> OnSceneLoad(SceneState state, float progress);
    Task<> DoLerpToProgress(float progress);

    Ref<RectTransform> _uiRoot;
    /// In the order of UIPanel::PanelType.
    std::vector<Ref<RectTransform>> _layerRoots;
    /// Oldest first.
    std::vector<Registration> _elements;
    std::vector<Ref<UIPanel>> _popupPanels;
    /// The top is last.
    std::vector<Ref<UIPanel>> _stackPanels;
    Connection _showOnceHidden;
    UIElementPool _pool;

    Ref<UIElement> _loadingView;
    Ref<UIElement> _cutSceneView;
    Ref<DayLifeBehaviour> _dayLifeObj;
    Ref<FormationReadiness> _formationReadiness;
};

}  // namespace hx
