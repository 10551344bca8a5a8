#pragma once

#include <map>
#include <vector>

#include "player/records/record_fwd.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class Button;
class ItemAttribute;
class ItemFeature;
class ItemPartnerView;
class PropertyResourceView;
class SkeletonGraphic;
class Text;
class UIIconBinder;

/// The screen where coins raise the partner groups' levels for good: a list of the groups, and a page for each.
class PartnerView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Partner/Partner.prefab";

    void Describe(Fields& fields) override;

private:
    void OnInitStart() override;
    void OnCleanUp() override;

    void OnClickItem(const GroupPtr& info);
    void OnClickUpgrade();
    void OnClickQuit();

    /// Shows that group's page, or the list for null.
    void ChangePage(const GroupPtr& info);
    void RefreshDescView(const GroupInfo& info) const;
    void RefreshUpgradePanel(const GroupInfo& info) const;
    void CelebrateUpgrade() const;
    /// Plays a clip on the page's figure, which then idles again. False when there is no figure.
    bool TryPlayAnim(std::string_view animName) const;
    void PlayLevelUpEffect() const;

    Ref<Button> btnQuit;
    Ref<PropertyResourceView> propertyResourceCoinView;

    Ref<GameObject> bgSelect;
    Ref<GameObject> itemsView;
    /// The cells and the figures are in the order of the player's groups.
    std::vector<Ref<ItemPartnerView>> views;
    std::vector<Ref<SkeletonGraphic>> skeletons;

    Ref<GameObject> bgDec;
    Ref<GameObject> desView;
    Ref<GameObject> skeletonRoot;
    Ref<UIIconBinder> title;
    Ref<Text> txtGroupName;
    Ref<Text> txtDes;
    Ref<ItemFeature> feature1;
    Ref<ItemFeature> feature2;
    Ref<Text> level;
    Ref<ItemAttribute> pAttri1;
    Ref<ItemAttribute> pAttri2;
    Ref<Text> txtPrice;
    Ref<Button> btnUpgrade;
    Ref<GameObject> noUpgrade;
    Ref<SkeletonGraphic> levelupEffectBack;
    Ref<SkeletonGraphic> levelupEffectFront;

    /// The figures, by group id.
    std::map<int, Ref<SkeletonGraphic>> _animals;
    /// Null on the list.
    GroupPtr _curInfo;
};

}  // namespace hx
