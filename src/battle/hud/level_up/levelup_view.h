#pragma once

#include <vector>

#include "battle/hud/level_up/tips_data.h"
#include "engine/assets/asset.h"
#include "engine/ecs/world_ref.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class BattlePassiveSkillIcon;
class BattleSkillIcon;
class Button;
class Image;
class LevelupSelectSkillItem;
class Prefab;
class ScrollRect;
class Timeline;
class UITextTips;

/// Offers the hero a skill for a new level, and shows those already held. The chosen card flies to its place among
/// them; then the view closes, and the fight that the experience bar paused goes on.
class LevelupView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Battle/InCombat/Levelup.prefab";

    struct ViewData {
        /// The level just reached.
        int CurrentLevel = 0;
        /// The fight's, whose hero learns the skill.
        WorldRef world;
    };

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }

protected:
    void OnInitStart() override;
    void OnInitDone() override;
    void OnDestroyed() override;

private:
    void FillChoices();
    void FillHeldSkills();
    void ShowActiveSkill(SkillTemplateExt& skill);
    BattlePassiveSkillIcon& AddPassiveIcon(const SkillTemplateExt& skill, int count);
    BattlePassiveSkillIcon& PassiveIconToRaise(const SkillTemplateExt& skill);

    void OnRandomItemClick(int index, int skillUniqueId);
    void FlyACard(int index, SkillTemplateExt& skill);
    /// The timeline calls it as the card lands.
    void SkillLevelChange();
    void Finish();

    TipsCallback TipsHandler();
    void OnClickSkillItem(const TipsData& data);
    void HideTips();

    Ref<GameObject> goHasSkillToSelect;
    Ref<GameObject> goNoSkillToSelect;
    Ref<Transform> passivesParent;
    AssetPtr<Prefab> passiveItem;
    Ref<Button> btnBg;
    Ref<ScrollRect> passiveSkillScroll;
    std::vector<Ref<LevelupSelectSkillItem>> skillsToSelect;
    /// The first shows the active skill.
    std::vector<Ref<BattleSkillIcon>> itemSkills;
    /// Optional.
    Ref<UITextTips> uiTextTips;
    Ref<GameObject> flyCardParent;
    Ref<Image> flyCardIcon;
    Ref<Transform> flyCardPowerCostParent;

    std::vector<Ref<BattlePassiveSkillIcon>> _itemPassiveSkills;
    Ref<Timeline> _flyCard;
    ViewData _viewData;
    SkillTemplateExt* _curSkill = nullptr;
    bool _alreadySelected = false;
    /// The unique id of the skill whose tip was opened last.
    int _lastSelectSkill = 0;
};

}  // namespace hx
