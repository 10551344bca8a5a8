#pragma once

#include <functional>

#include "ui/framework/ui_element.h"

namespace hx {

class Button;
class Image;
class ListStarsView;
class Text;
class UIIconBinder;

/// One of the cards of a level-up.
class LevelupSelectSkillItem final : public UIElement {
public:
    void Describe(Fields& fields) override;

    /// A press makes the callback with the index.
    void SetUniqueId(int index, int skillUniqueId, std::function<void(int)> callback);
    /// Takes the icon off the card, for it to fly away.
    void HideIcon();

private:
    /// Shows the picture of the skill's spell type.
    Ref<UIIconBinder> imgBg;
    Ref<Image> imgIcon;
    Ref<Text> txtDescription;
    Ref<GameObject> objIsNew;
    Ref<Button> btnSelected;
    Ref<Text> textName;
    Ref<Text> textCostPower;
    Ref<GameObject> costPowerParent;
    Ref<ListStarsView> starsView;
};

}  // namespace hx
