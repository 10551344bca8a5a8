/*
 * Finds the widgets on screen by walking the object trees of the scenes anew at each call.
 * VisibleWidgets makes the basic list, and FindWidgets, ControlWidgets and DescribeWidgets filter
 * it, so what is hidden appears in none of them. Being visible does not mean being within reach:
 * FindTouchPoint decides that by raycasts.
 */
#include "driver/widgets.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/core/text_utils.h"
#include "engine/platform/virtual_screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_element.h"

namespace hx {
namespace {

Rect Screen() {
    const Vec2 size(VirtualScreen::Size());
    return {0, 0, size.x, size.y};
}

void CollectVisible(const GameObject& object, bool isInCanvas, std::vector<Ref<RectTransform>>& found) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    // Returning here leaves out the whole branch, since an inactive, fully transparent or
    // flattened parent hides its children as well.
    if (!object.IsActiveSelf() || (group && group->Alpha() <= 0) || object.GetTransform().LocalScale().y == 0) return;

    isInCanvas = isInCanvas || object.GetComponent<Canvas>();
    const Ref<RectTransform> rect = RectOf(object);
    // A widget off the screen is not listed, but its children are still visited, as they may lie
    // on the screen. Parents come before their children, which DescribeWidgets needs for its
    // indentation.
    if (isInCanvas && rect && Screen().Overlaps(rect->ScreenRect())) found.push_back(rect);
    for (const auto& child : object.GetTransform().ChildObjects()) CollectVisible(*child, isInCanvas, found);
}

std::string_view ViewClassOf(const Transform& widget) {
    // Keeps one name for each type, so that the returned views stay valid: entries of an
    // unordered_map do not move when it grows.
    static std::unordered_map<std::type_index, std::string> names;
    const UIElement* view = widget.GetObject().GetComponent<UIElement>().Get();
    if (!view) return {};
    std::string& name = names[typeid(*view)];
    if (name.empty()) name = TypeName(typeid(*view));
    return name;
}

bool IsCalled(const Transform& widget, std::string_view name) {
    return widget.Name() == name || ViewClassOf(widget) == name;
}

// The last step has to be the widget itself; the others are looked for upwards, and objects in
// between are skipped. With panel > view > list > btn, the steps panel/list/btn match: list is
// found, view is passed over, panel is found and no step is left.
bool Matches(const Transform& widget, std::vector<std::string_view> steps) {
    if (!IsCalled(widget, steps.back())) return false;
    steps.pop_back();
    for (const Transform* above = widget.Parent(); above && !steps.empty(); above = above->Parent()) {
        if (IsCalled(*above, steps.back())) steps.pop_back();
    }
    return steps.empty();
}

bool IsControl(const Transform& widget) {
    const GameObject& object = widget.GetObject();
    return object.GetComponent<IPointerDownHandler>() || object.GetComponent<IPointerClickHandler>() ||
           object.GetComponent<IDragHandler>();
}

std::string Describe(const RectTransform& widget) {
    const Rect rect = widget.ScreenRect();
    std::string line = Format("{0} ({1:F0}, {2:F0}) {3:F0}x{4:F0}", widget.Name(), rect.Center().x, rect.Center().y,
                              rect.width, rect.height);
    if (const std::string_view view = ViewClassOf(widget); !view.empty()) line += Format(" <{0}>", view);
    if (IsControl(widget)) line += FindTouchPoint(widget) ? " [touch]" : " [covered]";
    if (const Ref<Text> text = widget.GetObject().GetComponent<Text>()) {
        line +=
            Format(" \"{0}\"{1}", ReplaceAll(text->PlainText(), "\n", " "), text->Overflows() ? " [overflows]" : "");
    }
    return line;
}

}  // namespace

std::vector<Ref<RectTransform>> VisibleWidgets() {
    std::vector<Ref<RectTransform>> found;
    for (const auto& scene : SceneManager::Instance().Scenes()) CollectVisible(scene->Root().GetObject(), false, found);
    return found;
}

std::vector<Ref<RectTransform>> FindWidgets(std::string_view name) {
    std::optional<int> index;
    if (const size_t bracket = name.rfind('['); bracket != std::string_view::npos && name.ends_with(']')) {
        // In item[2] the bracket is at 4 of 7 characters, so one character from 5 on is the index.
        // It is read only at the very end of the name and counts from 0 among the visible matches.
        index = ParseInt(name.substr(bracket + 1, name.size() - bracket - 2));
        name = name.substr(0, bracket);
    }
    std::vector<Ref<RectTransform>> found = VisibleWidgets();
    std::erase_if(found, [steps = Split(name, '/')](const auto& widget) { return !Matches(*widget, steps); });
    if (!index) return found;
    // An index out of range gives an empty list, just as an unknown name does, so a caller that
    // waits simply goes on waiting.
    return *index >= 0 && *index < std::ssize(found) ? std::vector{found[*index]} : decltype(found)();
}

std::optional<Vec2> FindTouchPoint(const RectTransform& widget) {
    // The middle is tried first and points near the edges last, which finds a free spot on a
    // widget that is partly covered. For a 200x100 widget at the origin the first points are (100,
    // 50), (50, 50) and (150, 50).
    constexpr std::array FRACTIONS{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    const Rect rect = widget.ScreenRect();
    for (const float up : FRACTIONS) {
        for (const float across : FRACTIONS) {
            const Vec2 point = rect.Min() + rect.Size() * Vec2(across, up);
            if (!Screen().Contains(point)) continue;
            const std::vector<RaycastResult> hits = EventSystem::Instance().RaycastAll(point);
            if (hits.empty()) continue;
            const Transform& hit = hits.front().gameObject->GetTransform();
            // Only the first hit counts. It may be a part of the widget, or a control that the
            // widget lies in, such as the button around a label.
            if (hit.IsChildOf(widget) || (widget.IsChildOf(hit) && IsControl(hit))) return point;
        }
    }
    return std::nullopt;
}

// Covered controls are included, so a caller still has to ask FindTouchPoint.
std::vector<Ref<RectTransform>> ControlWidgets() {
    std::vector<Ref<RectTransform>> found = VisibleWidgets();
    std::erase_if(found, [](const auto& widget) { return !IsControl(*widget); });
    return found;
}

std::string TextOf(const RectTransform& widget) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : widget.GetObject().GetComponentsInChildren<Text>()) texts.push_back(text->PlainText());
    return Join(texts, " ");
}

Ref<UIElement> FindShownView(std::string_view className) {
    for (const auto& scene : SceneManager::Instance().Scenes()) {
        for (const Ref<UIElement>& view : scene->Root().GetObject().GetComponentsInChildren<UIElement>()) {
            const UIElement& element = *view;
            if (element.IsIdle() && !element.IsClosing() && TypeName(typeid(element)) == className) return view;
        }
    }
    return nullptr;
}

std::string DescribeWidgets() {
    std::string lines;
    std::vector<const Transform*> listedAncestors;
    for (const Ref<RectTransform>& widget : VisibleWidgets()) {
        if (!IsControl(*widget) && ViewClassOf(*widget).empty() && !widget->GetObject().GetComponent<Text>()) continue;
        // Drops the listed widgets that this one does not lie in. What remains sets the
        // indentation, which therefore counts listed ancestors and not the levels of the tree.
        std::erase_if(listedAncestors, [&](const Transform* other) { return !widget->IsChildOf(*other); });
        lines += std::string(2 * listedAncestors.size(), ' ') + Describe(*widget) + "\n";
        listedAncestors.push_back(widget.Get());
    }
    return lines;
}

}  // namespace hx
