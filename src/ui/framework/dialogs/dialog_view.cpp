/*
 * Places a speech bubble at a body, fills the left or the right one and runs tweens to show and
 * hide it. OnInitStart makes it transparent and holds the tweens back until PlayAllAnim starts
 * them; OnShowStart picks the side and writes the text. Once shown, a bubble with AutoKill waits
 * out its reading time and closes, and one with RefreshPos is placed again by Update.
 */
#include "ui/framework/dialogs/dialog_view.h"

#include "engine/animation/tween_animation.h"
#include "engine/core/text_utils.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"

namespace hx {
namespace {

constexpr float SECONDS_PER_CHARACTER = 0.18f;
constexpr float SHORTEST_STAY_SECONDS = 1.3f;

/// A text of at least this length wraps at this width; a shorter one takes its own.
struct WrapRule {
    size_t length;
    float width;
};

constexpr WrapRule NARROW{7, 200.1f};
constexpr WrapRule WIDE{9, 320};

// A scale of 0 has no reciprocal, so 1 stands in for it.
float Reciprocal(float scale) { return scale == 0 ? 1 : 1 / scale; }

}  // namespace

REGISTER_COMPONENT(DialogView);

float DialogView::ReadingTime(std::string_view message) {
    // Up to 7 characters stay for the shortest time, as 7 * 0.18 is 1.26; 10 characters stay for
    // 1.8 seconds.
    return std::max(static_cast<float>(Utf16Length(message)) * SECONDS_PER_CHARACTER, SHORTEST_STAY_SECONDS);
}

void DialogView::Describe(Fields& fields) {
    fields("group", group)("showAnim", showAnim)("hideAnim", hideAnim);
    fields("leftBubbleRoot", leftBubbleRoot)("leftBubble", leftBubble);
    fields("rightBubbleRoot", rightBubbleRoot)("rightBubble", rightBubble);
}

void DialogView::OnSetData() {
    // Where no DialogData comes, the former one stays.
    if (auto data = Data().As<DialogData>()) _data = std::move(data);
}

void DialogView::OnInitStart() {
    group->SetAlpha(0);
    InitAnim(*showAnim);
    InitAnim(*hideAnim);
}

void DialogView::InitAnim(const RectTransform& animRoot) {
    for (const Ref<TweenAnimation>& animation : animRoot.GetObject().GetComponents<TweenAnimation>())
        animation->autoPlay = false;
}

Task<> DialogView::PlayAllAnim(Ref<RectTransform> animRoot) {
    float longest = 0;
    for (const Ref<TweenAnimation>& animation : animRoot->GetObject().GetComponents<TweenAnimation>()) {
        animation->Restart();
        longest = std::max(longest, animation->Duration());
    }
    // The tweens run side by side, so the longest decides the wait; without any, the task ends at
    // once.
    if (longest > 0) co_await WaitRealtime(longest);
}

void DialogView::OnShowStart() {
    if (!_data) return;
    // One that follows its body is placed by every frame's update instead; it shows only as its tweens fade it in.
    if (!_data->RefreshPos) RefreshPos();
    leftBubbleRoot->GetObject().SetActive(_data->IsLeft);
    rightBubbleRoot->GetObject().SetActive(!_data->IsLeft);
    FillBubble(_data->IsLeft ? *leftBubble : *rightBubble);
}

void DialogView::FillBubble(RectTransform& bubble) const {
    Text& content = *bubble.GetObject().GetComponentInChildren<Text>();
    content.SetText(_data->Message);

    // With AutoFit, 6 characters keep their own width and 7 wrap; without it, 8 still keep theirs
    // and 9 wrap.
    const WrapRule rule = _data->AutoFit ? NARROW : WIDE;
    const bool isShort = Utf16Length(_data->Message) < rule.length;
    // The layout group must let go of a long text's width, or it would override the one set below.
    bubble.GetObject().GetComponent<VerticalLayoutGroup>()->SetChildControlWidth(isShort);
    if (!isShort) content.GetRectTransform().SetSize(HORIZONTAL, rule.width);
}

void DialogView::OnShowDone() {
    if (_data && _data->AutoKill) AutoKill();
}

Task<> DialogView::AutoKill() {
    co_await WaitRealtime(StayTime());
    // The bubble may have been destroyed during the wait.
    if (!IsDestroyed()) co_await Close();
}

void DialogView::Update() {
    if (_data && _data->RefreshPos && status >= Status::Initing && status <= Status::Idle) RefreshPos();
}

void DialogView::RefreshPos() {
    if (!_data || !_data->Body) return;
    const RectTransform& body = *_data->Body;
    const Transform& parent = *GetTransform().Parent();

    // The side is the one seen on screen, so a body's own flip is undone.
    const bool isFlipped = body.LocalScale().x <= 0;
    // For an offset of 50, an unflipped body gives a left bubble 50 and a right one -50. On a
    // flipped body the left one gets -50, which the body's flip turns back to the same side on
    // screen.
    const float x = isFlipped == _data->IsLeft ? -_data->Offset.x : _data->Offset.x;
    GetTransform().SetLocalPosition(parent.InverseTransformPoint(body.TransformPoint({x, _data->Offset.y, 0})));
    // Cancels the parent's scale, so a parent at 2 does not double the bubble and one at -1 does
    // not mirror its text.
    GetTransform().SetLocalScale({Reciprocal(parent.LocalScale().x), Reciprocal(parent.LocalScale().y), 0});
}

}  // namespace hx
