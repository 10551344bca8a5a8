#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/scene/views/hero_card_cell.h"
#include "engine/assets/asset.h"
#include "engine/scene/routine.h"
#include "screens/cards/partners/relic_cost.h"
#include "ui/cells/list_hero_skill_item_view.h"

namespace hx {

class EvolutionCounterComponent;
class ItemDetailsView;
class Material;
class Timeline;
class UIPolygon;
class UISixCoreStats;

/// The large card: a partner's ratings, values, skills and relics. It shows one of the player's cards, or a role of
/// the table, with what that gains over the role that evolves into it.
class ListHeroItemView final : public HeroCardCell {
public:
    struct ViewModel : HeroCardViewModel {
        using Command = std::function<void(std::shared_ptr<ViewModel>)>;

        ViewModel(Command action, CardPtr model) : CmdSelected(std::move(action)) {
            Model = NewProperty(std::move(model));
        }
        ViewModel(Command action, int configId, int beforeId)
            : EvolutionBeforeId(beforeId), CmdSelected(std::move(action)) {
            ConfigId = configId;
        }

        /// Above 0, the values shown are this role's, with the gains beside them.
        int EvolutionBeforeId = 0;
        Command CmdSelected;
    };

    enum class PropertyType { Damage, Armor };

    void Describe(Fields& fields) override;

    /// Redraws the relic slots whenever the card gains or loses a relic, until new data or `UnBindEvent`.
    void BindEvent();
    void UnBindEvent() { _relicsChanged.Disconnect(); }
    /// Draws the rating charts again, a frame later.
    Routine DrawPattern();
    /// A disabled card is grey.
    void SetEnable(bool isEnable) const;

    /// The name of a damage or armour type; empty for an unknown one.
    static std::string GetPropertyTypeName(PropertyType type, int id);

    /// Told the item id of a relic that the player has taken off the card.
    std::function<void(int)> CardDetailsCommand;

private:
    void Awake() override;
    void OnSetData() override;

    void DrawTypes(const RoleTemplateExt& role) const;
    void InitPolygonData(const RoleTemplateExt& role) const;
    void SetBaseProperties(const RoleTemplateExt& role, int beforeId) const;
    void SetSkills(const RoleTemplateExt& role, const CardPtr& card);
    void SetRelicView(const CardInfo& card);

    void OnClickSelected();
    void OnSkillClick(const ListHeroSkillItemView::CallbackData& tap) const;
    void OnRelicClick(const std::shared_ptr<ListItemView::ViewModel>& slot);
    void OnRelicTakenOff(const ListItemView::ViewModel& slot);
    void SetDetailsView(bool isShown);

    AssetPtr<Material> matGray;
    Color colorGray = COLOR_WHITE;
    /// In the details layout these take the sprite of the card's quality.
    bool isCardDetailsView = false;
    std::vector<Ref<UIIconBinder>> baseProps;
    Ref<UIIconBinder> polygonBack;
    Ref<UIIconBinder> polygonFront;
    Ref<UIIconBinder> indicator0;
    Ref<UIIconBinder> indicator1;
    Ref<UIIconBinder> indicator2;
    Ref<UIPolygon> componentPolygon;
    Ref<UISixCoreStats> componentSixCoreStats;

    Ref<UIIconBinder> iconDamageType;
    Ref<Text> txtDamageType;
    Ref<UIIconBinder> iconArmorType;
    Ref<Text> txtArmorType;
    Ref<Text> txtAttack;
    Ref<Text> txtHealth;
    Ref<Text> txtAttackSpeed;
    Ref<Text> txtAttackAdd;
    Ref<Text> txtHealthAdd;

    Ref<GameObject> objCanEvolution;
    Ref<EvolutionCounterComponent> componentEvolutionCount;
    RelicCost _cost;

    Ref<ListHeroSkillView> listHeroSkillView;
    Ref<GameObject> objSkillEmpty;
    Ref<UITextTips> componentTips;
    /// For a skill row that names no distance of its own.
    float skillItemTipsFixedHeight = 65;

    Ref<ItemDetailsView> viewItemDetails;
    Ref<CanvasGroup> cgDetailsView;
    Ref<Timeline> pdItemDetailsShow;
    Ref<Timeline> pdItemDetailsHide;
    Ref<GameObject> objItemDetailsMask;
    Ref<Button> btnItemDetailsClose;

    Connection _relicsChanged;
};

/// A short list of large cards.
class ListHeroView final : public ListViewBase<ListHeroItemView::ViewModel> {};

}  // namespace hx
