#pragma once

#include <string>

#include "ui/framework/ui_element.h"

namespace hx {

class CanvasGroup;

/// A speech bubble beside a body, which can close itself once there has been time to read it.
class DialogView final : public UIElement {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Common/Dialog.prefab";

    struct DialogData {
        Ref<RectTransform> Body;
        std::string Message;
        /// Of a left bubble from the body's origin; mirrored for a right one.
        Vec2 Offset{0, 0};
        bool IsLeft = true;
        bool AutoKill = false;
        /// Whether it follows the body every frame.
        bool RefreshPos = false;
        /// Whether a long text wraps at the narrower width.
        bool AutoFit = true;
    };

    /// In seconds.
    static float ReadingTime(std::string_view message);

    void Describe(Fields& fields) override;

    /// The reading time of its message; 0 without one.
    float StayTime() const { return _data ? ReadingTime(_data->Message) : 0; }
    void RefreshPos();

protected:
    void Update() override;
    void OnSetData() override;
    void OnInitStart() override;
    void OnShowStart() override;
    Task<> DoShow() override { return PlayAllAnim(showAnim); }
    void OnShowDone() override;
    Task<> DoHide() override { return PlayAllAnim(hideAnim); }

private:
    static void InitAnim(const RectTransform& animRoot);
    /// Restarts the tweens on the object and waits for the longest.
    static Task<> PlayAllAnim(Ref<RectTransform> animRoot);
    void FillBubble(RectTransform& bubble) const;
    Task<> AutoKill();

    Ref<CanvasGroup> group;
    Ref<RectTransform> leftBubbleRoot;
    Ref<RectTransform> leftBubble;
    Ref<RectTransform> rightBubbleRoot;
    Ref<RectTransform> rightBubble;
    Ref<RectTransform> showAnim;
    Ref<RectTransform> hideAnim;
    std::shared_ptr<DialogData> _data;
};

}  // namespace hx
