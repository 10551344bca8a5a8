#pragma once

#include <functional>

#include "battle/scene/views/hero_card_cell.h"

namespace hx {

class Slider;

/// The small card of a partner, in the card strip and the team popup: its health, whether it stands in the lineup,
/// and whether it can evolve.
class ListHeroViewFormation final : public HeroCardCell {
public:
    struct ViewModel : HeroCardViewModel {
        using Command = std::function<void(std::shared_ptr<ViewModel>)>;

        ViewModel(Command action, CardPtr model) : CmdSelected(std::move(action)) {
            Model = NewProperty(std::move(model));
        }
        ViewModel(Command action, int configId) : CmdSelected(std::move(action)) { ConfigId = configId; }

        bool IsCanEvolution() const;

        Command CmdSelected;
    };

    void Describe(Fields& fields) override;

    /// The card's; 0 without one.
    int64_t ID() const;
    /// Restarts the evolution marks, so that those of many cells pulse in step.
    void SyncAnimation() const;

private:
    void Awake() override;
    void OnEnable() override { GetTransform().SetLocalScale(VEC_ONE); }
    void OnSetData() override;
    /// Shows the relic that the role's evolution needs, until the card wears one.
    void DrawNeededRelic(const RoleTemplateExt& role, const CardPtr& card) const;
    void OnClickSelected() const;

    Ref<GameObject> objRelic;
    Ref<UIIconBinder> iconRelic;
    /// The tweens below its parent are those that `SyncAnimation` restarts.
    Ref<GameObject> objUp;
    Ref<GameObject> objHighLight;
    Ref<CanvasGroup> cgLineup;
    Ref<Slider> sliderHp;
};

}  // namespace hx
