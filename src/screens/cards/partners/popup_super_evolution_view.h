#pragma once

#include <cstdint>

#include "player/records/record_fwd.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class Button;
class ListHeroItemView;
class UISkeletonAvatar;

/// Celebrates a super evolution that has already happened: the old role turns into the new one, and a relic that came
/// with it is shown.
class PopupSuperEvolutionView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Card/PopupSuperEvolution.prefab";

    struct Result {
        /// What `Me::EvolutionCard` returned.
        int status = 0;
        int64_t cardId = 0;
        int roleIdBefore = 0;
    };

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }
    bool isQueue() const override { return false; }

private:
    void OnSetData() override;
    void OnInitStart() override;
    void OnShowDone() override;
    void BindActorObject(int roleId);
    Task<> BindActor2CameraOutputTexture(int roleId);
    void Change();
    void ShowRelics(const CardInfo& card) const;
    Task<> OnClickContinue();

    /// Optional.
    Ref<ListHeroItemView> viewHeroDetails;
    Ref<Button> btnContinue;
    /// Without it, the role's model is put under `objActorWrapper` for `objActorCam` to film; `objActorAvatar` stands
    /// in when that model is missing.
    Ref<UISkeletonAvatar> avatar;
    Ref<GameObject> objActorCam;
    Ref<GameObject> objActorWrapper;
    Ref<GameObject> objActorAvatar;
    Ref<GameObject> objHalo;
    Ref<GameObject> evolutionSuccParent;
    int targetEvolutionId = 0;
};

}  // namespace hx
