#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"

namespace hx::layout {
namespace {

/// One of the three numbers of a `LayoutSize`, as the components of an object answer in turn.
struct Opinion {
    void Hear(float answer, int answerPriority) {
        if (answer < 0 || answerPriority < priority) return;
        value = answerPriority > priority ? answer : std::max(value, answer);
        priority = answerPriority;
    }

    float value = 0;
    int priority = -1;
};

void ForEachActiveChild(const RectTransform& rect, const auto& action) {
    for (const auto& object : rect.ChildObjects()) {
        const Ref<RectTransform> child = RectOf(*object);
        if (child && object->IsActiveSelf()) action(*child);
    }
}

/// Goes up the tree, so that a group sees the sizes that its children have fitted themselves to.
void Fit(const RectTransform& rect, Axis axis) {
    ForEachActiveChild(rect, [axis](const RectTransform& child) { Fit(child, axis); });
    if (const auto fitter = FindEnabled<ContentSizeFitter>(rect)) fitter->Fit(axis);
}

/// Goes down the tree, so that a group shares out the size that it has been given.
void Arrange(const RectTransform& rect, Axis axis) {
    if (const auto group = FindEnabled<LayoutGroup>(rect)) group->Arrange(axis);
    ForEachActiveChild(rect, [axis](const RectTransform& child) { Arrange(child, axis); });
}

/// The layouts that wait for the end of the frame.
class LayoutQueue final : public EngineService {
public:
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Layout) RebuildAll();
    }

    /// The resizing that a rebuild does is no reason for another.
    void Add(const Ref<RectTransform>& root) {
        if (!_isRebuilding && std::find(_roots.begin(), _roots.end(), root) == _roots.end()) _roots.push_back(root);
    }

    void Rebuild(const RectTransform& root) {
        const bool wasRebuilding = std::exchange(_isRebuilding, true);
        Guarded("a layout", [&root] {
            for (const Axis axis : {HORIZONTAL, VERTICAL}) {
                Fit(root, axis);
                Arrange(root, axis);
            }
        });
        _isRebuilding = wasRebuilding;
    }

    void RebuildAll() {
        for (const Ref<RectTransform>& root : std::exchange(_roots, {})) {
            if (root) Rebuild(*root);
        }
    }

private:
    std::vector<Ref<RectTransform>> _roots;
    bool _isRebuilding = false;
};

LayoutQueue& Queue() { return Engine::Service<LayoutQueue>(); }

}  // namespace

LayoutSize Measure(const RectTransform& rect, Axis axis) {
    Opinion min;
    Opinion preferred{rect.Size()[axis]};
    Opinion flexible;
    for (const Ref<ILayoutElement>& element : rect.GetObject().GetComponents<ILayoutElement>()) {
        if (!element.As<Behaviour>()->IsEnabled()) continue;
        const LayoutSize size = element->Measure(axis);
        min.Hear(size.min, element->LayoutPriority());
        preferred.Hear(size.preferred, element->LayoutPriority());
        flexible.Hear(size.flexible, element->LayoutPriority());
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void MarkForRebuild(RectTransform& rect) {
    // What is hidden is marked when it is enabled.
    if (!rect.GetObject().IsActiveInHierarchy()) return;
    Ref<RectTransform> root = rect;
    while (root->ParentRect() && FindEnabled<LayoutGroup>(*root->ParentRect())) root = root->ParentRect();
    if (FindEnabled<LayoutGroup>(*root) || FindEnabled<ContentSizeFitter>(*root)) Queue().Add(root);
}

void RebuildImmediate(RectTransform& rect) {
    const Vec2 sizeBefore = rect.Size();
    Queue().Rebuild(rect);
    if (rect.Size() != sizeBefore) MarkForRebuild(rect);
}

void RebuildMarked() { Queue().RebuildAll(); }

}  // namespace hx::layout
