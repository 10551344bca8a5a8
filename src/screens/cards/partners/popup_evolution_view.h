#pragma once

#include <cstdint>
#include <functional>

#include "engine/assets/asset.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class ActorTrigger;
class Button;
class ClipPlayer;
class Image;
class Prefab;
class Text;
class UISkeletonAvatar;

/// Plays an evolution: the old figure glows and changes, and the new one flies to its place in the lineup. Where that
/// is not in view, it waits for a tap instead. It needs the formation screen.
class PopupEvolutionView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Card/PopupEvolution.prefab";

    struct DataView {
        int fromConfigId = 0;
        int evolutionToConfigId = 0;
        /// The card's.
        int64_t id = 0;
        /// Performs the evolution, at the moment that the figure changes.
        std::function<void()> onEvolutionAction;
    };

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }
    bool isQueue() const override { return false; }

private:
    void OnSetData() override;
    void OnInitStart() override;
    void Change();
    void Finish();
    void FlyTo(const Ref<ActorTrigger>& model);
    void Land(const Ref<ActorTrigger>& model);
    /// The card's model in the lineup; none while an encounter is shown instead, or once the fight has begun.
    Ref<ActorTrigger> ModelInView() const;

    Ref<ClipPlayer> animator;
    Ref<UISkeletonAvatar> avatar;
    Ref<Image> imageMask;
    /// Put on the ground where the figure lands.
    AssetPtr<Prefab> effectTemplate;
    Ref<Text> labelContinue;
    Ref<Button> btnClose;

    DataView _evolution;
    bool canClose = false;
};

}  // namespace hx
