#include "engine/ui/canvas_system.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout.h"

namespace hx {
namespace {

/// A nested canvas is walked in its own turn.
bool BelongsToParent(const GameObject& object) { return object.IsActiveSelf() && !FindEnabled<Canvas>(object); }

/// The canvas groups above a nested canvas still count for it, though their masks do not.
std::vector<const CanvasGroup*> GroupsAbove(const Canvas& canvas) {
    std::vector<const CanvasGroup*> groups;
    for (const Transform* above = canvas.GetTransform().Parent(); above; above = above->Parent()) {
        if (const auto* group = FindEnabled<CanvasGroup>(*above)) groups.push_back(group);
    }
    return groups;
}

constexpr size_t LINE = 64;

/// Asks for the lines of an object that painting reads first: its activity and the list of its components.
void FetchAhead(const GameObject& object) {
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (size_t offset = 0; offset < sizeof(GameObject); offset += LINE) __builtin_prefetch(bytes + offset);
}

/// Asks for the lines of a transform, by which painting places its object.
void FetchAhead(const Transform& transform) {
    const auto* bytes = reinterpret_cast<const char*>(&transform);
    for (size_t offset = 0; offset < sizeof(Transform); offset += LINE) __builtin_prefetch(bytes + offset);
}

void AppendWidgets(const GameObject& object, std::vector<UIBehaviour*>& widgets) {
    for (const auto& component : object.Components()) {
        auto* widget = ComponentAs<UIBehaviour>(*component);
        if (widget && widget->IsEnabled()) widgets.push_back(widget);
    }
}

class Painter {
public:
    explicit Painter(DrawList& list) : _list(list) {}

    void Paint(const GameObject& object, PaintState state) {
        const size_t first = _widgets.size();
        AppendWidgets(object, _widgets);
        const size_t end = _widgets.size();
        for (size_t i = first; i < end; ++i) _widgets[i]->AdjustPaint(state);

        const Transform& transform = object.GetTransform();
        if (state.alpha > 0 && transform.LocalScale().x != 0 && transform.LocalScale().y != 0) {
            state.toScreen = state.distortion ? *state.distortion * transform.LocalToWorld() : transform.LocalToWorld();
            for (size_t i = first; i < end; ++i)
                Guarded("a widget's drawing", [&] { _widgets[i]->Paint(_list, state); });
            for (size_t i = first; i < end; ++i) _widgets[i]->BeforeChildren(_list, state);
            PaintChildren(transform, state);
            for (size_t i = end; i-- > first;) _widgets[i]->AfterChildren(_list);
        }
        _widgets.resize(first);
    }

private:
    void PaintChildren(const Transform& parent, const PaintState& state) {
        // The canvas's objects are cold by the time the scene is drawn, and each child is asked first whether it is
        // active and what its components are: the lines of all the children are asked for together, not one child
        // after another.
        for (const auto& child : parent.ChildObjects()) FetchAhead(*child);
        for (const auto& child : parent.ChildObjects()) {
            if (child->IsActiveSelf()) {
                FetchAhead(child->GetTransform());
                for (const auto& component : child->Components()) __builtin_prefetch(component.get());
            }
        }
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const GameObject& child = *parent.ChildObjects()[i];
            if (BelongsToParent(child)) Paint(child, state);
        }
    }

    DrawList& _list;
    /// Those of each object from the canvas down to the one being drawn.
    std::vector<UIBehaviour*> _widgets;
};

/// Appends in drawing order.
void CollectHits(GameObject& object, Vec2 point, std::vector<RaycastResult>& hits) {
    std::vector<UIBehaviour*> widgets;
    AppendWidgets(object, widgets);
    if (!std::ranges::all_of(widgets, [point](const UIBehaviour* widget) { return widget->AdmitsPointer(point); }))
        return;
    const Ref<IRaycastFilter> filter = object.GetComponent<IRaycastFilter>();
    if (filter && !filter->IsRaycastLocationValid(point)) return;

    if (std::ranges::any_of(widgets, [point](const UIBehaviour* widget) { return widget->CatchesPointer(point); })) {
        hits.push_back({object});
    }
    for (const auto& child : object.GetTransform().ChildObjects()) {
        if (BelongsToParent(*child)) CollectHits(*child, point, hits);
    }
}

}  // namespace

CanvasSystem::CanvasSystem()
    : _drawing(RenderSystem::Instance().drawingOverlay.Connect([this](DrawList& list) { Draw(list); })) {}

void CanvasSystem::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
    EventSystem::Instance();  // pointers are followed from the first canvas on
}

void CanvasSystem::Remove(Canvas& canvas) { std::erase(_canvases, Ref<Canvas>(canvas)); }

std::vector<Ref<Canvas>> CanvasSystem::BackToFront() const {
    std::vector<Ref<Canvas>> canvases = _canvases;
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->sortingOrder; });
    return canvases;
}

std::vector<RaycastResult> CanvasSystem::Raycast(Vec2 screenPoint) const {
    layout::RebuildMarked();
    std::vector<RaycastResult> hits;
    for (const Ref<Canvas>& canvas : BackToFront()) {
        if (std::ranges::all_of(GroupsAbove(*canvas), &CanvasGroup::BlocksRaycasts)) {
            CollectHits(canvas->GetObject(), screenPoint, hits);
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

void CanvasSystem::Draw(DrawList& list) const {
    layout::RebuildMarked();
    Painter painter(list);
    for (const Ref<Canvas>& canvas : BackToFront()) {
        PaintState inherited;
        for (const CanvasGroup* group : GroupsAbove(*canvas)) group->AdjustPaint(inherited);
        painter.Paint(canvas->GetObject(), inherited);
    }
}

}  // namespace hx
