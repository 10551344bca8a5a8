/*
 * Fills the detail body for one piece and turns its buttons into messages that carry that piece.
 * The buttons are connected once, and each click sends whatever piece the latest refresh stored.
 * Config rows supply the name, description, price and armour skill, while the attribute, weapon
 * skill and worn mark come from the piece itself.
 */
#include "screens/cards/equipment/item_equip_detail_view.h"

#include "app/events/message_manager.h"
#include "app/util/extension_text.h"
#include "config/battle/skill_template.h"
#include "config/collection/equip_skill_template.h"
#include "config/collection/equip_template.h"
#include "config/collection/item_template.h"
#include "config/language_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/records/equipment_info.h"
#include "screens/cards/equipment/badges.h"
#include "screens/cards/equipment/equipment_topics.h"
#include "screens/cards/equipment/item_equip_view.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {

REGISTER_COMPONENT(ItemEquipDetailView);

void ItemEquipDetailView::Describe(Fields& fields) {
    fields("item", item)("equipName", equipName)("p_Icon1", p_Icon1)("p_num", p_num)("feature", feature);
    fields("weaponPage", weaponPage)("skillIcon", skillIcon)("skillTitle", skillTitle)("skillMessage", skillMessage);
    fields("armorPage", armorPage)("armorMessage", armorMessage)("message", message);
    fields("isWearing", isWearing)("salePrice", salePrice);
    fields("btnSale", btnSale)("btnSetUp", btnSetUp)("btnUnEquip", btnUnEquip);
}

void ItemEquipDetailView::Awake() {
    const auto bind = [this](const Ref<Button>& button, const char* topic, bool changesWear) {
        // A layout may leave out any of the three buttons; a missing one is simply not connected.
        if (!button) return;
        // The topic and flag are captured by value, as the parameters of bind are gone by the time
        // of a click. The piece is read through this, so a later Refresh needs no new connection.
        button->onClick.Connect(*this, [this, topic, changesWear] {
            MessageManager::Instance().Trigger(topic, _info);
            // Raised after the message has been sent, because the popup closes itself on this
            // signal.
            if (changesWear) wearChanged.Raise();
        });
    };
    // A sale still has to be confirmed, so the click changes nothing about what is worn and raises
    // no signal.
    bind(btnSale, equipment_topic::SALE, false);
    bind(btnSetUp, equipment_topic::SET_UP, true);
    bind(btnUnEquip, equipment_topic::UNEQUIP, true);
}

void ItemEquipDetailView::Refresh(const EquipmentPtr& info) {
    _info = info;
    // Show mode turns off the cell's button, so a tap on it cannot ask for another detail popup.
    // For a null piece this call throws before the lines below read from it.
    item->Refresh(info, true);
    const ItemTemplateExt& row = ItemTemplateManager::Instance().Require(info->configId);
    const EquipTemplate& piece = EquipTemplateManager::Instance().Require(info->configId);
    equipName->SetText(row.Name());
    widget::SetShown(isWearing, info->isEquiped);
    UIIconBinder::LoadAttrIcon(p_Icon1, info->attribute());
    p_num->SetText(ToText(info->attributeValue()));
    feature->RefreshEquipment(info->configId);
    // One view can show weapons and armour in turn, so each branch also hides the other's page. A
    // piece of another type leaves both pages as they were.
    if (piece.Type == EquipType::Armor) {
        weaponPage->SetActive(false);
        armorPage->SetActive(true);
        const EquipSkillTemplate& skill = EquipSkillTemplateManager::Instance().Require(piece.EquipSkillId);
        armorMessage->SetText(LanguageTemplateManager::GetText(skill.Language));
    } else if (piece.Type == EquipType::Weapon) {
        armorPage->SetActive(false);
        // Weapon skills belong to the individual piece, so two weapons with one config id can show
        // different skills; armour takes its skill from the template.
        DrawWeaponSkill(info->skillId);
    }
    message->SetText(row.Description());
    Extension::SetTextValue(salePrice, row.SalePrice);
}

void ItemEquipDetailView::DrawWeaponSkill(int skillId) const {
    // A skill id of 0 means no skill. That case and an id without a row both give null, which
    // hides the page and leaves its widgets untouched.
    const SkillTemplateExt* skill = skillId != 0 ? SkillTemplateManager::Instance().GetItemTemplate(skillId) : nullptr;
    weaponPage->SetActive(skill != nullptr);
    if (!skill) return;
    widget::SetSprite(skillIcon, skill->IconPath);
    skillTitle->SetText(skill->Title());
    skillMessage->SetText(skill->Description());
}

}  // namespace hx
