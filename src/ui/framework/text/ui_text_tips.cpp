/*
 * Shows an explanatory box beside a world position and passes taps on to what the box covers. Link
 * and skill tips both go through SetTipsText, which fills, places, activates and lays out the box,
 * then pushes it back onto the screen. Update handles the press before the root button's click
 * arrives on release. In between, _isSwitchProp carries the news that the press opened another
 * tip, and OnClickHide then leaves the box open.
 */
#include "ui/framework/text/ui_text_tips.h"

#include "app/language/language_tools.h"
#include "app/util/utils_screen.h"
#include "engine/core/text_utils.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/text.h"
#include "ui/framework/text/rich_text_auto_sizer.h"
#include "ui/framework/text/ui_link_handler_for_rich_text.h"

namespace hx {
namespace {

constexpr std::string_view SKILL_ICON_NAME = "ImageIcon";
constexpr float RELAYOUT_SECONDS = 0.1f;

Vec2 DirectionOf(UITextTips::TipsPosition position) {
    switch (position) {
        case UITextTips::TipsPosition::None: return {0, 0};
        case UITextTips::TipsPosition::Up: return {0, 1};
        case UITextTips::TipsPosition::Down: return {0, -1};
        case UITextTips::TipsPosition::Left: return {-1, 0};
        case UITextTips::TipsPosition::Right: return {1, 0};
    }
    throw Error("The tip's position {0} is out of range", position);
}

}  // namespace

REGISTER_COMPONENT(UITextTips);

void UITextTips::Describe(Fields& fields) {
    fields("txtTipsTitle", txtTipsTitle)("txtTipsContent", txtTipsContent);
    fields("tipsRect", tipsRect)("richTextAutoSizer", richTextAutoSizer);
}

void UITextTips::Awake() {
    GetComponent<Button>()->onClick.Connect(*this, &UITextTips::OnClickHide);
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>()) {
        // Converts `fixedPos` from canvas units to world units in SetTipsText.
        _scaleAdjustment = canvas->GetTransform().LocalScale().x;
    }
    GetObject().SetActive(false);
}

void UITextTips::OnClickLinkText(std::string_view keyword, Vec3 basePosition, TipsPosition position, float fixedPos) {
    if (keyword.empty()) return;
    std::string text = LanguageTools::GetText(ReplaceAll(keyword, "\r", ""));
    // A keyword whose text is empty opens nothing and leaves a box that is already open as it was.
    if (!text.empty()) SetTipsText(std::move(text), basePosition, position, fixedPos);
}

Task<> UITextTips::OnClickSkillTips(std::string title, std::string text, Vec3 basePosition, TipsPosition position,
                                    float fixedPos) {
    _isSkillInfo = true;
    txtTipsTitle->SetText(std::move(title));
    SetTipsText(std::move(text), basePosition, position, fixedPos);
    // The box is filled and shown before this wait; what follows is a second layout pass.
    co_await Wait(RELAYOUT_SECONDS);
    RefreshLayout();
}

void UITextTips::SetTipsText(std::string text, Vec3 basePosition, TipsPosition position, float fixedPos) {
    txtTipsContent->SetText(std::move(text));
    const Vec2 direction = DirectionOf(position);
    // The point of the box that sits on the target, as a fraction of its size. Up (0, 1) gives
    // (0.5, 0), the middle of the bottom edge, so the box grows upwards; Left (-1, 0) gives (1,
    // 0.5); None gives the centre.
    const Vec2 nearEdge = (1.f - direction) / 2.f;
    tipsRect->SetAnchors(nearEdge, nearEdge);
    tipsRect->SetPivot(nearEdge);
    // For Right with `fixedPos` 30 and a canvas scale of 0.5, the box moves 15 world units to the
    // right.
    tipsRect->SetPosition(basePosition + Vec3(direction * fixedPos * _scaleAdjustment, 0));
    GetObject().SetActive(true);
    // The order matters: the label gets its size first, the layout then fits the box around it,
    // and KeepOnScreen measures the finished box.
    if (richTextAutoSizer) richTextAutoSizer->AdjustTextSize();
    RefreshLayout();
    KeepOnScreen();
}

void UITextTips::KeepOnScreen() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    const Rect screen = canvas->PixelRect();
    const Rect box = tipsRect->ScreenRect();
    // The first term pushes right or up, the second left or down, and a side that fits adds 0. On
    // a screen 1920 wide, a box from 1800 to 2000 gets 0 + (1920 - 2000) = -80. The shift is added
    // to a world position, so both must share one scale.
    const Vec2 shift = glm::max(screen.Min() - box.Min(), 0.f) + glm::min(screen.Max() - box.Max(), 0.f);
    tipsRect->SetPosition(tipsRect->Position() + Vec3(shift, 0));
}

void UITextTips::OnClickHide() {
    if (!_isSwitchProp) GetObject().SetActive(false);
}

void UITextTips::RefreshLayout() {
    if (tipsRect) layout::RebuildImmediate(*tipsRect);
}

/// Once for each touch: a finger that rests on a skill icon must not switch its tip on and off.
void UITextTips::Update() {
    if (!Utils::IsTouchBegan()) return;
    // Cleared at the start of a touch, so the flag holds for one tap.
    _isSwitchProp = false;
    PassTapOn(Vec2(Utils::GetInputBeganPosition()));
}

void UITextTips::PassTapOn(Vec2 position) {
    const std::vector<RaycastResult> hits = EventSystem::Instance().RaycastAll(position);
    // The box itself is expected as the first hit, which makes the second the object beneath; with
    // fewer than two there is nothing to pass the tap to.
    if (hits.size() < 2) return;
    GameObject& beneath = *hits[1].gameObject;
    const PointerEventData tap{.position = position, .pressPosition = position};

    const bool isButton = static_cast<bool>(beneath.GetComponent<Button>());
    if (const auto links = beneath.GetComponent<UILinkHandlerForRichText>(); links && !isButton) {
        // A label with links ends the search here even when the tap misses them: nothing is passed
        // on, and the release hides the box.
        _isSwitchProp = !_isSkillInfo && links->HasLinkAt(position);
        if (_isSwitchProp) SendPointerEvent(beneath, PointerEvent::Click, tap);
    } else if (beneath.name == SKILL_ICON_NAME && beneath.GetComponent<Image>() && !isButton) {
        _isSwitchProp = true;
        // The box stays open for such an icon in any case, but the click bubbles up to a handler
        // only from inside a skill cell.
        if (beneath.GetComponentInParent<ISkillTipsCell>()) BubblePointerEvent(beneath, PointerEvent::Click, tap);
    } else if (const Ref<Button> button = beneath.GetComponentInParent<Button>()) {  // its icon may be what was hit
        // Update has just cleared the flag, so this does hide the box, and the button's click then
        // runs with the tip already closed.
        OnClickHide();
        SendPointerEvent(button->GetObject(), PointerEvent::Click, tap);
    }
}

}  // namespace hx
