#pragma once

#include "battle/hud/level_up/tips_data.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Button;
class Image;
class Text;

/// A passive skill that the hero holds, with the number of times it was taken.
class BattlePassiveSkillIcon final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void InitWithSkill(const SkillTemplateExt& skill, int num, TipsCallback clickCallback);
    /// Shows one more than it was given.
    void ShowLevelUp();

    const SkillTemplateExt* Template() const { return _template; }

    int Level = 0;

private:
    void Start() override;

    Ref<Image> imgIcon;
    Ref<Text> textNum;
    Ref<Button> btnClick;

    const SkillTemplateExt* _template = nullptr;
    TipsCallback _clickCallback;
};

}  // namespace hx
