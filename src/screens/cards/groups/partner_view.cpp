/*
 * Switches one screen between a list of partner groups and a page for one group, with `_curInfo`
 * deciding which is shown. Setup pairs each of the player's groups with a cell and a figure by
 * position; a tapped cell hands its group back, and the page is then filled from it. An upgrade
 * changes that shared group record and the coins, and redraws only the page, so the list's cells
 * are refreshed on the way back. Animations find their figure through `_curInfo`, so it must be
 * set before a clip is played.
 */
#include "screens/cards/groups/partner_view.h"

#include "app/audio/audio_player_manager.h"
#include "app/base/logging/log_manager.h"
#include "app/host/sdk_wrapper.h"
#include "app/language/language_tools.h"
#include "config/battle/role_template.h"
#include "config/collection/group_template.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "screens/cards/equipment/badges.h"
#include "screens/cards/groups/group_values.h"
#include "screens/cards/groups/item_partner_view.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/ui_animator.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/property_resource_view.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<PartnerView>();

constexpr std::string_view LEVEL_UP_CLIP = "shengji";
constexpr std::string_view LEVEL_UP_SOUND = "Assets/Package/Audio/sound/other/group_level_up.ogg";

bool CanPay(const GroupInfo& group) { return group.CanUpgrad(Me::Instance().Player->coin->Value()); }

}  // namespace

REGISTER_COMPONENT(PartnerView);

void PartnerView::Describe(Fields& fields) {
    fields("btnQuit", btnQuit)("propertyResourceCoinView", propertyResourceCoinView);
    fields("bgSelect", bgSelect)("itemsView", itemsView)("views", views)("skeletons", skeletons);
    fields("bgDec", bgDec)("desView", desView)("skeletonRoot", skeletonRoot)("title", title);
    fields("txtGroupName", txtGroupName)("txtDes", txtDes)("feature1", feature1)("feature2", feature2);
    fields("level", level)("pAttri1", pAttri1)("pAttri2", pAttri2);
    fields("txtPrice", txtPrice)("btnUpgrade", btnUpgrade)("noUpgrade", noUpgrade);
    fields("levelupEffectBack", levelupEffectBack)("levelupEffectFront", levelupEffectFront);
}

void PartnerView::OnInitStart() {
    const ObservableList<GroupPtr>& groups = *Me::Instance().Player->partnerGroups;
    // Checked before anything is wired: five groups with four cells throw here, while spare cells
    // are accepted.
    if (views.size() < groups.size()) throw Error("[PartnerView] 伙伴种族item缺失");
    for (int index = 0; index < groups.Count(); ++index) {
        // Keyed by config id, so that later lookups no longer depend on the groups' order.
        _animals[groups[index]->configId] = At(skeletons, index);
        views[index]->Init(std::bind_front(&PartnerView::OnClickItem, this));
        views[index]->SetData(groups[index]);
    }
    btnUpgrade->onClick.Connect(*this, &PartnerView::OnClickUpgrade);
    btnQuit->onClick.Connect(*this, &PartnerView::OnClickQuit);
    for (const Ref<SkeletonGraphic>& figure : skeletons) {
        // The handler needs no group of its own, because `TryPlayAnim` looks up the figure of the
        // open page.
        figure->GetComponentInChildren<Button>(true)->onClick.Connect(*this, [this] { TryPlayAnim("click_1"); });
    }
    ChangePage(nullptr);
    propertyResourceCoinView->Init();
}

void PartnerView::OnCleanUp() { propertyResourceCoinView->CleanUp(); }

// Switches visibility only; the caller fills the page. The two sets of objects are opposites, so
// the list and the page are not shown together.
void PartnerView::ChangePage(const GroupPtr& info) {
    _curInfo = info;
    for (const Ref<GameObject>& list : {itemsView, bgSelect}) list->SetActive(!info);
    for (const Ref<GameObject>& page : {desView, skeletonRoot, bgDec}) page->SetActive(info != nullptr);
}

// `ChangePage` comes first because `TryPlayAnim` goes by `_curInfo`, and `RefreshDescView` shows
// the figure before its clip starts. The level-up clip serves here as a greeting, without the
// sound or the effects of an upgrade.
void PartnerView::OnClickItem(const GroupPtr& info) {
    ChangePage(info);
    RefreshDescView(*info);
    RefreshUpgradePanel(*info);
    TryPlayAnim(LEVEL_UP_CLIP);
}

// Goes back one step at a time: from a page to the list, and from the list out of the screen.
void PartnerView::OnClickQuit() {
    if (!_curInfo) {
        Close();
        return;
    }
    ChangePage(nullptr);
    uiAnimator->Play(showAnimName);
    // An upgrade made on the page has not reached the cells yet. The index pairs cells and groups
    // just as `OnInitStart` did.
    for (int index = 0; const GroupPtr& group : *Me::Instance().Player->partnerGroups) views[index++]->Refresh(group);
}

void PartnerView::RefreshDescView(const GroupInfo& info) const {
    for (const auto& [groupId, figure] : _animals) widget::SetShown(figure, groupId == info.configId);
    const GroupTemplateExt& group = GroupTemplateManager::Instance().Require(info.configId);
    title->SetSpriteIndex(info.configId);
    txtGroupName->SetText(group.Title());
    txtDes->SetText(group.Description());
    const RoleTemplateExt& role = *RoleTemplateManager::Instance().GetTemplateByGroupId(info.configId);
    feature1->RefreshDam(role.DamType);
    feature2->RefreshDef(role.ArmorType);
}

// Has three outcomes. At the top level the price is blank and `noUpgrade` replaces the button; an
// affordable upgrade shows a plain price. A price of 300 that the coins don't cover is shown in
// red, but the button stays, so that a tap can explain the refusal.
void PartnerView::RefreshUpgradePanel(const GroupInfo& info) const {
    level->SetText(LanguageTools::GetText("ui_title_partner_level", {ToText(info.level)}));
    const bool isOpen = !info.IsMaxLevel();
    const bool isAffordable = isOpen && CanPay(info);
    const GroupValues values = GroupValues::Of(info);
    pAttri1->Refresh("MaxHP", values.hp, values.hpGain, isAffordable);
    pAttri2->Refresh("AP", values.attack, values.attackGain, isAffordable);
    const int price = info.UpgradPrice();
    const std::string priceText = isAffordable ? ToText(price) : Format("<color=red>{0}</color>", price);
    txtPrice->SetText(isOpen ? priceText : "");
    widget::SetShown(btnUpgrade, isOpen);
    noUpgrade->SetActive(!isOpen);
}

void PartnerView::OnClickUpgrade() {
    if (!_curInfo || _curInfo->IsMaxLevel()) return;
    if (!CanPay(*_curInfo)) {
        LOG.Info("[PartnerView] 金币不足无法升级");
        return UIManager::Instance().ShowToastLocalize("ui_toast_coin_partner_upgrade_not_enough");
    }
    // Read before the level rises, so that the charge belongs to the level being left and not to
    // the next one.
    const int price = _curInfo->UpgradPrice();
    ++_curInfo->level;  // first, so that the save which takes the coins also holds what they bought
    Me::Instance().AddResourceValue(PropertyResourceType::Coin, -price);
    // Must follow both changes, as it reads the new level and the remaining coins.
    RefreshUpgradePanel(*_curInfo);
    CelebrateUpgrade();
    SdkWrapper::Instance().ReportPartnerUpgrade();
}

// Needs `_curInfo` to be set, which `OnClickUpgrade` has checked. The sound plays even without a
// figure, but the effects go with the figure's clip.
void PartnerView::CelebrateUpgrade() const {
    AudioPlayerManager::Instance().PlayAudio(LEVEL_UP_SOUND);
    if (TryPlayAnim(LEVEL_UP_CLIP)) {
        PlayLevelUpEffect();
        uiAnimator->Play("LevelUp");
    }
    // The level has already been raised, so this plays for the very upgrade that reaches the top.
    if (_curInfo->IsMaxLevel()) uiAnimator->Play("LevelFinal");
}

bool PartnerView::TryPlayAnim(std::string_view animName) const {
    // With no group open, the end iterator stands for "not found", so both cases leave by the same
    // return.
    const auto found = _curInfo ? _animals.find(_curInfo->configId) : _animals.end();
    if (found == _animals.end()) return false;
    found->second->Tracks().Play(0, animName, false);
    // Queued on the same track, so the looping idle starts after the one-shot clip instead of
    // replacing it.
    found->second->Tracks().Queue(0, "idle", true);
    return true;
}

void PartnerView::PlayLevelUpEffect() const {
    for (const Ref<SkeletonGraphic>& effect : {levelupEffectBack, levelupEffectFront}) {
        widget::SetShown(effect, true);
        effect->Tracks().Play(0, LEVEL_UP_CLIP, false);
    }
}

}  // namespace hx
