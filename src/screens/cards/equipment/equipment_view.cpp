/*
 * Runs the equipment screen: it turns messages from cells and the detail view into changes of the
 * player's worn pieces and pack. A change first moves the pieces, then fills the slot, and ends in
 * a commit that redraws the pack and badges and saves. A slot is not left empty: taking off or
 * selling a worn piece puts the default piece for that slot in its place. Selling runs in two
 * steps, a question and then its answer, and what the player owns is checked again in the second.
 */
#include "screens/cards/equipment/equipment_view.h"

#include "app/base/game_define.h"
#include "app/base/logging/log_manager.h"
#include "app/events/message_manager.h"
#include "app/language/language_tools.h"
#include "battle/base/attributes/battle_attribute_container.h"
#include "config/collection/equip_template.h"
#include "config/collection/item_template.h"
#include "config/constant_template.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/ui/controls/button.h"
#include "player/me.h"
#include "screens/cards/equipment/badges.h"
#include "screens/cards/equipment/equipment_pack_view.h"
#include "screens/cards/equipment/equipment_topics.h"
#include "screens/cards/equipment/item_equip_view.h"
#include "screens/cards/equipment/popup_equipment_detail_view.h"
#include "screens/home/hero_skin.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/property_resource_view.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<EquipmentView>();

EquipmentPtr Worn(int filed) {
    const PlayerInfo& player = *Me::Instance().Player;
    // Any value other than FILED_WEAPON selects the armour.
    return (filed == EquipmentInfo::FILED_WEAPON ? player.weapon : player.armor)->Value();
}

EquipmentPtr WornWeapon() { return Worn(EquipmentInfo::FILED_WEAPON); }
EquipmentPtr WornArmor() { return Worn(EquipmentInfo::FILED_ARMOR); }

std::string SkinOf(int weaponId) {
    // The skin depends on the weapon's subtype, so weapons of one subtype share a skin and an
    // animation.
    return At(GameDefine::WeaponTypeToSkinName, EquipTemplateManager::Instance().Require(weaponId).SubType);
}

std::string SaleQuestion(const ItemTemplateExt& item) {
    const std::string& color = At(ConstantTemplateManager::Template().EquipColorByQualitys, item.Quality);
    return LanguageTools::GetText("ui_toast_sale_confirm_message1", {item.Name(), color}) + "\n" +
           LanguageTools::GetText("ui_toast_sale_confirm_message2", {ToText(item.SalePrice)});
}

}  // namespace

REGISTER_COMPONENT(EquipmentView);

void EquipmentView::Describe(Fields& fields) {
    fields("propertyResourceCoinView", propertyResourceCoinView)("btnQuit", _btnQuit)("btnBg", _btnBg);
    fields("skeleton", skeleton)("equipPackView", equipPackView)("weapon", weapon)("armor", armor);
    fields("attributes", attributes)("features", features);
}

void EquipmentView::OnInitStart() {
    // The cell throws for null, so both slots must already hold a piece, if only a default one.
    weapon->Refresh(WornWeapon(), false);
    armor->Refresh(WornArmor(), false);
    WearWeaponSkin(*skeleton);
    // The first commit fills the pack and the badges, which nothing above has drawn yet.
    Commit();
    _btnQuit->onClick.Connect(*this, [this] {
        Me::Instance().Save();
        Close();
    });
    _btnBg->onClick.Connect(*this, [] { Me::Instance().Save(); });
    RegisterMessages();
    propertyResourceCoinView->Init();
}

void EquipmentView::RegisterMessages() {
    MessageManager& messages = MessageManager::Instance();
    messages.Register(equipment_topic::EMPTY, this, [](const EquipmentPtr&) { Me::Instance().Save(); });
    messages.Register(equipment_topic::ITEM, this, std::bind_front(&EquipmentView::OnClickItem, this));
    messages.Register(equipment_topic::SALE, this, std::bind_front(&EquipmentView::OnClickSale, this));
    messages.Register(equipment_topic::SET_UP, this, std::bind_front(&EquipmentView::OnClickSetUp, this));
    messages.Register(equipment_topic::UNEQUIP, this, std::bind_front(&EquipmentView::OnClickUnequip, this));
}

// The drawing animation waits until the panel is shown, while the skin is already put on in
// OnInitStart.
void EquipmentView::OnShowDone() { PlayEquipAnim(WornWeapon()->configId); }

void EquipmentView::OnCleanUp() { propertyResourceCoinView->CleanUp(); }

/// One popup at a time: a second one for the same piece could sell it again.
Task<> EquipmentView::OnClickItem(EquipmentPtr info) {
    // The exchange sets the flag and returns its old value, so a second tap during the await
    // leaves at once. The piece is taken by value because a reference parameter might not outlive
    // the suspension.
    if (std::exchange(_isOpeningDetails, true)) co_return;
    // Kept so that AfterSale can close the popup once the piece is sold.
    _equipDetailView = co_await UIManager::Instance().CreateAndShowPanelAsync<PopupEquipmentDetailView>(info);
    _isOpeningDetails = false;
}

void EquipmentView::OnClickSetUp(const EquipmentPtr& info) {
    EquipmentPackView::RemoveItem(info);
    // Must run before SetUpEquip overwrites the slot, or the old piece would be in neither place.
    // If the piece is already worn it is not added, as it would then be both in the pack and in
    // the slot.
    if (Worn(info->filed) != info) EquipmentPackView::AddItem(Worn(info->filed));
    if (info->filed == EquipmentInfo::FILED_WEAPON) PlayEquipAnim(info->configId);
    SetUpEquip(info);
    Commit();
}

void EquipmentView::OnClickUnequip(const EquipmentPtr& info) {
    // Takes what the slot holds rather than the piece in the message. A default piece is turned
    // away by AddItem, so unequipping an empty slot adds nothing to the pack.
    EquipmentPackView::AddItem(Worn(info->filed));
    SetUpEquip(EquipmentInfo::GetDefault(info->filed));
    Commit();
}

void EquipmentView::OnClickSale(const EquipmentPtr& info) {
    LOG.InfoFormat("[EquipmentSystem]点击出售按钮{0}", info->Log());
    const DialogNotification question{LanguageTools::GetText("ui_title_dialog"),
                                      SaleQuestion(ItemTemplateManager::Instance().Require(info->configId)),
                                      LanguageTools::GetText("ui_button_confirm"),
                                      LanguageTools::GetText("ui_button_cancel"), true};
    UIManager::Instance().ShowAlertDialog(
        question, [self = Ref<EquipmentView>(this), info](const DialogNotification& answer) {
            if (self) self->AfterSale(info, answer.DialogResult == DialogNotification::BUTTON_POSITIVE);
        });
}

void EquipmentView::AfterSale(const EquipmentPtr& info, bool isConfirm) {
    Me& me = Me::Instance();
    // Ownership is looked up when the answer arrives, not when the question is asked. If the same
    // piece was sold in between, it is in neither the slot nor the pack, and no second payment is
    // made.
    const bool isWorn = Worn(info->filed) == info;
    const bool isOwned = isWorn || me.Player->backpackWeapons->items->Contains(info);
    if (!isConfirm || !isOwned) return me.Save();

    // The member is cleared before Close runs, so a later sale does not close the same popup
    // again.
    if (_equipDetailView) std::exchange(_equipDetailView, nullptr)->Close();
    // Unlike OnClickUnequip, this does not pass the old piece to the pack: replacing it in the
    // slot is what removes it from the player.
    if (isWorn) SetUpEquip(EquipmentInfo::GetDefault(info->filed));
    EquipmentPackView::RemoveItem(info);
    Commit();
    me.AddResourceValue(PropertyResourceType::Coin, ItemTemplateManager::Instance().Require(info->configId).SalePrice);
}

void EquipmentView::SetUpEquip(const EquipmentPtr& info) const {
    Me& me = Me::Instance();
    // Set for default pieces as well as for owned ones.
    info->isEquiped = true;
    if (info->filed == EquipmentInfo::FILED_ARMOR) {
        armor->Refresh(info, false);
        me.Player->armor->SetValue(info);
    } else if (info->filed == EquipmentInfo::FILED_WEAPON) {
        weapon->Refresh(info, false);
        me.Player->weapon->SetValue(info);
        // Follows SetValue because neither this call nor the skin call is given the piece; the new
        // weapon has to be in the slot by then.
        me.SetPlayerHeroWeapon();
        WearWeaponSkin(*skeleton);
    }
}

void EquipmentView::Commit() const {
    // Refreshing the pack also sorts the player's list, so the save at the end stores the new
    // order too. The slots must be up to date before this, as the badges are computed from them.
    equipPackView->Refresh();
    UpdateAttribute();
    UpdateFeature();
    Me::Instance().Save();
}

void EquipmentView::UpdateAttribute() const {
    // RecalculateAttribute requires this set, but its contents are not used here.
    std::set<AttributeType> changed;
    const BattleAttributeContainer hero = Me::Instance().Player->RecalculateAttribute(changed);
    // The icon comes from the worn piece's attribute name, while the number is the hero's final
    // total, not the piece's own share.
    At(attributes, 0)->Refresh(WornArmor()->attribute(), static_cast<float>(hero.FinalMaxHP()));
    At(attributes, 1)->Refresh(WornWeapon()->attribute(), static_cast<float>(hero.FinalAP()));
}

void EquipmentView::UpdateFeature() const {
    At(features, 0)->RefreshEquipment(WornWeapon()->configId);
    At(features, 1)->RefreshEquipment(WornArmor()->configId);
}

void EquipmentView::PlayEquipAnim(int id) const {
    skeleton->Tracks().Play(0, "act_" + SkinOf(id), false);
    // Queued on the same track, so idle follows the action instead of cutting it off.
    skeleton->Tracks().Queue(0, "idle", true);
}

}  // namespace hx
