#pragma once

#include <functional>
#include <utility>

#include "engine/ecs/world_ref.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class BattleStageHud;

class Button;
class CanvasGroup;
class ListHeroSkillView;
class Text;
class TweenAnimation;
class UITextTips;

/// The pause menu, over a fight or a lineup: the hero's skills, the report, the volume, and giving up the journey.
/// Whoever opens it pauses the clock; continuing resumes it.
class SuspendView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Battle/Suspend.prefab";
    /// The developer's panel that the menu carries before a fight, under `debugAddSkillParent`. It finds the menu
    /// above it.
    static constexpr std::string_view DEBUG_ADD_SKILL_LOCATION =
        "Assets/Package/UI/Battle/Debug/SuspendDebugAddSkill.prefab";

    struct ViewModel {
        explicit ViewModel(World& battle, std::function<void(int)> action = {})
            : CmdCallBack(std::move(action)), world(battle) {}

        /// Called with 0 when the player continues.
        std::function<void(int)> CmdCallBack;
        /// The paused fight's, or the lineup's before it starts.
        WorldRef world;
    };

    /// Abandons the journey, which pays nothing, and loads the home scene.
    static Task<> OnBackHome(Ref<BattleStageHud> stage);

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }

    /// Lists the skills again.
    void Refresh() { InitSkillView(false); }

protected:
    void OnSetData() override { Refresh(); }
    void OnInitStart() override;
    Task<> DoShow() override;
    Task<> DoHide() override;

private:
    void Awake() override;

    void InitSkillView(bool isShowEmptySlot);
    void ListBattleSkills();
    void ListSavedSkills(bool isShowEmptySlot);
    void AddSkillItem(int configId, bool isPassiveSkill, int count);
    void OnRandomItemClick(int configId, Vec3 position, float fixedPos);
    void OnPopupSkillIntroView(bool isShow);
    void OnPopupOutside() { OnPopupSkillIntroView(false); }

    void OnClickContinue();
    void OnAudioClick();
    void OnAudioStateChange(bool isOn);
    void OnClickBackHome();
    Task<> CloseAndGoHome();
    static void OnPopupBattleReport();

    Ref<Button> btnHome;
    Ref<Button> btnReport;
    Ref<Button> btnVolume;
    Ref<Button> btnContinue;
    Ref<Button> btnMask;
    Ref<ListHeroSkillView> listSkillView;
    Ref<ListHeroSkillView> listSkillPassiveView;
    /// A skill is explained in this panel, in the tip, or in both: each is optional.
    Ref<CanvasGroup> cgSkillIntroView;
    Ref<Text> txtSkillName;
    Ref<Text> txtSkillDescription;
    Ref<Button> btnPopupOutside;
    Ref<UITextTips> tipsComponent;
    Ref<TweenAnimation> animContainer;
    Ref<TweenAnimation> animCloseButton;
    Ref<GameObject> objAudioOn;
    Ref<GameObject> objAudioOff;
    Ref<Transform> debugAddSkillParent;
};

}  // namespace hx
