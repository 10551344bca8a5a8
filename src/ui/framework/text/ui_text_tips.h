#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ui_behaviour.h"

namespace hx {

class RichTextAutoSizer;
class Text;

/// Marks a list cell whose image "ImageIcon" may be tapped through an open tip, to show that skill's tip instead.
struct ISkillTipsCell {
    virtual ~ISkillTipsCell() = default;
};

/// The box that explains a link or a skill. Its root covers the screen with a button that hides it; a tap on a button,
/// a link or a skill icon beneath goes through. It is saved active, and hides itself when it is created.
class UITextTips final : public UIBehaviour {
public:
    enum class TipsPosition { None, Up, Down, Left, Right };

    void Describe(Fields& fields) override;

    // `basePosition` is a world position; the box opens on the given side of it, `fixedPos` canvas units away.

    /// Shows the localised text of the keyword.
    void OnClickLinkText(std::string_view keyword, Vec3 basePosition, TipsPosition position, float fixedPos);
    Task<> OnClickSkillTips(std::string title, std::string text, Vec3 basePosition, TipsPosition position,
                            float fixedPos);
    void SetTipsText(std::string text, Vec3 basePosition, TipsPosition position, float fixedPos);

    void OnClickHide();
    void RefreshLayout();

protected:
    void Awake() override;
    void Update() override;

private:
    void PassTapOn(Vec2 position);
    void KeepOnScreen();

    /// Written by skill tips only.
    Ref<Text> txtTipsTitle;
    Ref<Text> txtTipsContent;
    Ref<RectTransform> tipsRect;
    Ref<RichTextAutoSizer> richTextAutoSizer;
    float _scaleAdjustment = 1;
    /// Whether the present tap opened another tip, which its release must not hide.
    bool _isSwitchProp = false;
    /// From the first skill tip on, taps no longer go through to links.
    bool _isSkillInfo = false;
};

}  // namespace hx
