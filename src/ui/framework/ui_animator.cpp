/*
 * Gathers the timelines at and below its object into a map keyed by lower-case name, and plays or
 * poses them on request. Gathering also stops them from starting by themselves and binds their
 * view track to the parent object. Play, Sample and GetLength gather first if the owner has not
 * called Init.
 */
#include "ui/framework/ui_animator.h"

#include "app/base/logging/log_manager.h"
#include "engine/animation/timeline.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<UIAnimator>();

}  // namespace

REGISTER_COMPONENT(UIAnimator);

void UIAnimator::Init() {
    // The flag is set before gathering, so a Gather that throws is not tried again.
    if (!std::exchange(_inited, true)) Gather(GetTransform());
}

/// Leaves out what the template has switched off, although the view as a whole is inactive at this time.
void UIAnimator::Gather(const Transform& node) {
    // Tests the node's own switch, not its parents'. Returning here leaves out the whole subtree
    // as well.
    if (!node.GetObject().IsActiveSelf()) return;
    if (const Ref<Timeline> timeline = node.GetObject().GetComponent<Timeline>(); timeline && !timeline->IsEmpty()) {
        const std::string& name = node.Name();
        // Otherwise activating the view would start its timelines at once, "show" and "hide"
        // alike.
        timeline->playOnAwake = false;
        // Names that differ in case alone collide: "Show" and "show" both become "show". Empty
        // timelines were passed over above and take up no name.
        if (!_directors.emplace(ToLower(name), timeline).second) throw Error("Two timelines are named \"{0}\"", name);
        if (const Ref<Transform> view = GetTransform().Parent()) {
            SetBindingObject(*timeline, VIEW_TRACK, view->GetObject());
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) Gather(node.GetChild(i));
}

void UIAnimator::CheckInited() {
    if (_inited) return;
    // A late start is logged, not refused; the message says that the animator was not initialised
    // in time.
    LOG.InfoFormat("[UIAnimator] {0} 的UIAnimator未及时初始化", Name());
    Init();
}

float UIAnimator::Play(std::string_view animName) {
    CheckInited();
    const Ref<Timeline> timeline = TryGetDirector(animName);
    if (!timeline) return 0;
    timeline->Restart();
    // Returns without waiting for the end; a caller that must wait can use the length, as
    // UIElement does.
    return timeline->Duration();
}

void UIAnimator::Sample(std::string_view animName, float time) {
    CheckInited();
    const Ref<Timeline> timeline = TryGetDirector(animName);
    if (!timeline) return;
    timeline->SetTime(time);
    // Setting the time does not pose the objects by itself; the evaluation applies it.
    timeline->Evaluate();
}

float UIAnimator::GetLength(std::string_view animName) {
    CheckInited();
    const Ref<Timeline> timeline = TryGetDirector(animName);
    return timeline ? timeline->Duration() : 0;
}

bool UIAnimator::Has(std::string_view animName) const { return static_cast<bool>(TryGetDirector(animName)); }

Ref<Timeline> UIAnimator::TryGetDirector(std::string_view animName) const {
    const auto found = _directors.find(ToLower(animName));
    return found == _directors.end() ? nullptr : found->second;
}

AnimationTrack* UIAnimator::GetAnimTrack(Timeline& director, std::string_view name) { return director.FindTrack(name); }

void UIAnimator::SetBindingObject(Timeline& director, std::string_view bindingName, Ref<GameObject> target) {
    if (AnimationTrack* track = GetAnimTrack(director, bindingName)) track->Bind(std::move(target));
}

}  // namespace hx
