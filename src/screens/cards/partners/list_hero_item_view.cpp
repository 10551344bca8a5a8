/*
 * Draws one large partner card from a view model that holds either a card of the player's or a
 * role id from the table. New data first ends the relic subscription and closes the relic details,
 * then fills in types, ratings, values and skills, and after these the relics of a held card or
 * the relic cost of a table role. Because drawing ends the subscription, BindEvent has to be
 * called again after each SetData. Taps leave through callbacks: a selection through the model's
 * command, a relic taken off through CardDetailsCommand.
 */
#include "screens/cards/partners/list_hero_item_view.h"

#include "app/base/logging/log_manager.h"
#include "app/base/util/utils.h"
#include "app/util/extension_text.h"
#include "battle/base/attributes/battle_attribute_container.h"
#include "battle/scene/views/evolution_counter_component.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_template.h"
#include "config/collection/item_template.h"
#include "config/collection/relics_template.h"
#include "engine/animation/timeline.h"
#include "engine/render/material.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "screens/cards/items/item_details_view.h"
#include "ui/cells/list_star_item_view.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/charts/ui_polygon.h"
#include "ui/framework/charts/ui_six_core_stats.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<ListHeroItemView>();

// An ability of this value reaches the edge of the charts; InitPolygonData holds higher ones
// there.
constexpr float TOP_RATING = 6;
/// The roles whose relics count twice.
constexpr std::array RELIC_DOUBLERS{104209, 104309};

struct Naming {
    std::string_view key;
    std::string_view fallback;
};

// Both from type 1.
constexpr Naming DAMAGE_NAMES[] = {
    {"ui_damtype_sharp", "锋利"},    {"ui_damtype_piercing", "贯穿"}, {"ui_damtype_blunt", "钝击"},
    {"ui_damtype_magic", "魔法"},    {"ui_damtype_fire", "火焰"},     {"ui_damtype_frost", "冰霜"},
    {"ui_damtype_lighting", "闪电"}, {"ui_damtype_poison", "毒素"},
};
constexpr Naming ARMOR_NAMES[] = {
    {"ui_armortype_no", "无甲"},    {"ui_armortype_cloth", "布甲"}, {"ui_armortype_leather", "皮甲"},
    {"ui_armortype_light", "轻甲"}, {"ui_armortype_heavy", "重甲"}, {"ui_armortype_plate", "板甲"},
};

// The type replaces the {0} in the name, so damage type 3 ends in 0003. The zeros before it are
// part of the pattern and not padding, which fits the one-digit types named above.
std::string FeatureIcon(std::string_view name, int type) {
    return Utils::ConcatBundlePath("Icon/Feature", Format(name, type), "png");
}

// A gain of 0 or less clears the label, so nothing stays from the card drawn before: 12 gives
// "+12", 0 gives an empty text.
void DrawGain(const Ref<Text>& label, int gain) {
    Extension::SetTextValue(label, gain > 0 ? Format("+{0}", gain) : "");
}

// Adds up one attribute over all the card's relics and doubles the finished sum for the roles in
// RELIC_DOUBLERS. Relics worth 10 and 5 give 15, or 30 on such a role.
int RelicGain(const CardInfo& card, AttributeType type) {
    int gain = 0;
    for (const ItemPtr& relic : *card.cardItems) {
        const int relicId = ItemTemplateManager::Instance().Require(relic->configId).BattleItemId;
        // An item with no battle id above 0 adds nothing, and is passed over before the relics
        // table is asked for it.
        if (relicId <= 0) continue;
        for (const BattleAttribute& attribute : RelicsTemplateManager::Instance().Require(relicId).attributes) {
            if (attribute.attributeType == type) gain += attribute.IntValue();
        }
    }
    return std::ranges::count(RELIC_DOUBLERS, card.configId) > 0 ? 2 * gain : gain;
}

}  // namespace

REGISTER_COMPONENT(ListHeroItemView);
REGISTER_COMPONENT(ListHeroView);

// The base class adds its own fields first. The names are keys and need not match the members, as
// "cost" for _cost shows.
void ListHeroItemView::Describe(Fields& fields) {
    HeroCardCell::Describe(fields);
    fields("matGray", matGray)("colorGray", colorGray)("isCardDetailsView", isCardDetailsView)("baseProps", baseProps);
    fields("polygonBack", polygonBack)("polygonFront", polygonFront);
    fields("indicator0", indicator0)("indicator1", indicator1)("indicator2", indicator2);
    fields("componentPolygon", componentPolygon)("componentSixCoreStats", componentSixCoreStats);
    fields("iconDamageType", iconDamageType)("txtDamageType", txtDamageType);
    fields("iconArmorType", iconArmorType)("txtArmorType", txtArmorType);
    fields("txtAttack", txtAttack)("txtHealth", txtHealth)("txtAttackSpeed", txtAttackSpeed);
    fields("txtAttackAdd", txtAttackAdd)("txtHealthAdd", txtHealthAdd);
    fields("objCanEvolution", objCanEvolution)("componentEvolutionCount", componentEvolutionCount)("cost", _cost);
    fields("listHeroSkillView", listHeroSkillView)("objSkillEmpty", objSkillEmpty);
    fields("componentTips", componentTips)("skillItemTipsFixedHeight", skillItemTipsFixedHeight);
    fields("viewItemDetails", viewItemDetails)("cgDetailsView", cgDetailsView);
    fields("pdItemDetailsShow", pdItemDetailsShow)("pdItemDetailsHide", pdItemDetailsHide);
    fields("objItemDetailsMask", objItemDetailsMask)("btnItemDetailsClose", btnItemDetailsClose);
}

void ListHeroItemView::Awake() {
    if (btnCard) btnCard->onClick.Connect(*this, &ListHeroItemView::OnClickSelected);
    if (btnItemDetailsClose) btnItemDetailsClose->onClick.Connect(*this, [this] { SetDetailsView(false); });
}

void ListHeroItemView::OnSetData() {
    const auto model = Data().As<ViewModel>();
    if (!model) return;
    // The subscription belongs to the card shown until now; left in place, a change to that card
    // would redraw the slots of the new one.
    UnBindEvent();
    SetDetailsView(false);
    // If DrawCard returns false the rest is left undrawn, and the template below is not read.
    if (!DrawCard(*model)) return;

    const RoleTemplateExt& role = *model->Template;
    const CardPtr card = model->Card();
    DrawTypes(role);
    InitPolygonData(role);
    // Has to run before SetRelicView, since both write the two gain labels. For a held card
    // EvolutionBeforeId stays 0, so this call clears them and the relics' gains must come after.
    SetBaseProperties(role, model->EvolutionBeforeId);
    SetSkills(role, card);
    if (card) {
        SetRelicView(*card);
    } else {
        _cost.Show(role);
    }
    if (componentEvolutionCount) componentEvolutionCount->RefreshData(&role);
    widget::SetShown(objCanEvolution, Me::Instance().IsCardCanEvolution(&role, false));
}

// Ids count from 1, so id 1 reads entry 0. Damage type 8 is the last of its eight names, while
// armour type 8 lies past its six and gives an empty string, as 0 does for both.
std::string ListHeroItemView::GetPropertyTypeName(PropertyType type, int id) {
    using Names = std::span<const Naming>;
    const Names names = type == PropertyType::Damage ? Names(DAMAGE_NAMES) : Names(ARMOR_NAMES);
    if (id < 1 || id > std::ssize(names)) return {};
    return ItemDetailsView::GetSubTypeName(names[id - 1].key, names[id - 1].fallback);
}

void ListHeroItemView::DrawTypes(const RoleTemplateExt& role) const {
    const int damage = static_cast<int>(role.DamType);
    widget::SetSprite(iconDamageType, FeatureIcon("UI_icon_dam_leixing_100x100_000{0}", damage));
    Extension::SetTextValue(txtDamageType, GetPropertyTypeName(PropertyType::Damage, damage));
    const int armor = static_cast<int>(role.ArmorType);
    widget::SetSprite(iconArmorType, FeatureIcon("UI_icon_armor_leixing_100x100_000{0}", armor));
    Extension::SetTextValue(txtArmorType, GetPropertyTypeName(PropertyType::Armor, armor));
}

// Brings each ability into the range 0 to 1 and gives both charts the same numbers: 3 becomes 0.5,
// 6 becomes 1, and 9 is held at 1. The quality is set before the drawing call, so that the chart
// is drawn with this role's level.
void ListHeroItemView::InitPolygonData(const RoleTemplateExt& role) const {
    std::vector<float> ratings;
    for (const int ability : role.Abilitys)
        ratings.push_back(std::clamp(static_cast<float>(ability) / TOP_RATING, 0.f, 1.f));
    if (componentSixCoreStats) {
        componentSixCoreStats->SetQuality(role.JobLevel);
        componentSixCoreStats->DrawData(ratings);
    }
    if (componentPolygon) {
        componentPolygon->Quality = role.JobLevel;
        componentPolygon->DrawPolygon(ratings);
    }
    // Outside the details layout the frames keep the sprites they have.
    if (!isCardDetailsView) return;
    for (const auto& frame : {polygonBack, polygonFront, indicator0, indicator1, indicator2}) {
        widget::SetSprite(frame, role.JobLevel);
    }
    for (const Ref<UIIconBinder>& frame : baseProps) widget::SetSprite(frame, role.JobLevel);
}

// Takes no data, as the charts redraw what InitPolygonData gave them. The details popup starts it
// once it has been shown.
Routine ListHeroItemView::DrawPattern() {
    co_await NextFrame();
    if (componentPolygon) componentPolygon->ForceRedraw();
    if (componentSixCoreStats) componentSixCoreStats->ForceRedraw();
}

// Both roles are read at the same level, that of the shown role's group, so the gains come from
// the change of role alone. Health of 100 before and 130 after shows as 100 and +30. With no role
// before, `after` stands in for both, and the gains come out as 0 and are left empty.
void ListHeroItemView::SetBaseProperties(const RoleTemplateExt& role, int beforeId) const {
    const int level = Me::Instance().Player->GetGroupLevel(role.GroupId);
    const auto after = BattleAttributeContainer::GetDefaultAttributeContainer(role.RoleId, level);
    const auto before = beforeId > 0 ? BattleAttributeContainer::GetDefaultAttributeContainer(beforeId, level) : after;
    Extension::SetTextValue(txtHealth, before.FinalMaxHP());
    Extension::SetTextValue(txtAttack, before.FinalAP());
    Extension::SetTextValue(txtAttackSpeed, "{0:F1}s", after.FinalAS());
    DrawGain(txtHealthAdd, after.FinalMaxHP() - before.FinalMaxHP());
    DrawGain(txtAttackAdd, after.FinalAP() - before.FinalAP());
}

// A held card lists the skills it has, a table role those of its template; either way only skills
// with IsDisplay get a row.
void ListHeroItemView::SetSkills(const RoleTemplateExt& role, const CardPtr& card) {
    if (!listHeroSkillView) return widget::SetShown(objSkillEmpty, false);
    using Row = ListHeroSkillItemView::ViewModel;
    const auto onTap = std::bind_front(&ListHeroItemView::OnSkillClick, this);
    const auto rows = std::make_shared<ListHeroSkillView::List>();
    auto& table = SkillTemplateManager::Instance();
    if (card) {
        for (const SkillPtr& held : card->SkillsOrNone()) {
            const SkillTemplateExt& skill = table.Require(held->configId);
            if (skill.IsDisplay) rows->Add(std::make_shared<Row>(onTap, held, &skill));
        }
    } else {
        for (const int id : role.SkillUniqueIds) {
            if (table.Require(id).IsDisplay) rows->Add(std::make_shared<Row>(onTap, id));
        }
    }
    listHeroSkillView->SetItems(rows);
    // Looks at the skills before the filter. Two skills that are both kept from display bring up
    // the notice, while a partner with no skills at all gets neither rows nor notice.
    const bool hasSkills = card ? !card->SkillsOrNone().empty() : !role.SkillUniqueIds.empty();
    widget::SetShown(objSkillEmpty, hasSkills && rows->empty());
}

// Overwrites the gain labels with what the relics add, and leaves the main attack and health
// values as SetBaseProperties wrote them. It runs again on each relic change, so the sums are
// taken afresh and not adjusted.
void ListHeroItemView::SetRelicView(const CardInfo& card) {
    DrawRelics(card, std::bind_front(&ListHeroItemView::OnRelicClick, this), CardInfo::MAX_RELICS);
    DrawGain(txtAttackAdd, RelicGain(card, AttributeType::AP));
    DrawGain(txtHealthAdd, RelicGain(card, AttributeType::MaxHP));
}

// Needs the data to be set first, because the card to watch comes from it. A table role has no
// card, so nothing is connected.
void ListHeroItemView::BindEvent() {
    const auto model = Data().As<ViewModel>();
    const CardPtr card = model ? model->Card() : nullptr;
    if (!card) return;
    _relicsChanged = card->cardItems->CollectionChanged.Connect([this](const CollectionChange<ItemPtr>& change) {
        const bool changesSlots = change.Action == NotifyCollectionChangedAction::Add ||
                                  change.Action == NotifyCollectionChangedAction::Remove;
        // The check comes before Data is read, as the card can outlive this view and still raise
        // the event.
        if (changesSlots && !IsDestroyed()) SetRelicView(*Data().As<ViewModel>()->Card());
    });
}

void ListHeroItemView::SetEnable(bool isEnable) const {
    viewStar->SetGray(!isEnable);
    // With no grey material a disabled card gets only the grey star: a null material is what an
    // enabled picture has, so going on would grey the name alone. Enabling does not need the
    // material and goes through in full.
    if (!isEnable && !matGray) return;
    for (const auto& picture : {imgAvatar, imgQuality, imgQualityBottom}) {
        if (picture) picture->SetMaterial(isEnable ? nullptr : matGray);
    }
    if (txtName) txtName->SetColor(isEnable ? COLOR_WHITE : colorGray);
}

// Taps in the middle of a drag or on an empty slot do nothing. The command is optional; the
// details popup, for one, passes none.
void ListHeroItemView::OnClickSelected() {
    const auto model = Data().As<ViewModel>();
    if (!model || model->IsDragging || model->IsEmptySlot) return;
    SetDetailsView(false);
    if (model->CmdSelected) model->CmdSelected(model);
}

void ListHeroItemView::OnSkillClick(const ListHeroSkillItemView::CallbackData& tap) const {
    if (tap.ConfigId <= 0 || !componentTips) return;
    const SkillTemplateExt& skill = SkillTemplateManager::Instance().Require(tap.ConfigId);
    componentTips->OnClickSkillTips(skill.Title(), skill.Description(), tap.Position, UITextTips::TipsPosition::Up,
                                    tap.FixedPos > 0 ? tap.FixedPos : skillItemTipsFixedHeight);
    if (LOG.IsDebugEnabled()) LOG.DebugFormat("技能[{0}]被点击", tap.ConfigId);
}

// The details get the slot's data before they are shown, so they do not appear with the relic
// tapped before. Their answer is taken to mean that the relic has come off.
void ListHeroItemView::OnRelicClick(const std::shared_ptr<ListItemView::ViewModel>& slot) {
    if (!slot || !viewItemDetails) return;
    const auto onAnswer = [this](const ViewData& answer) { OnRelicTakenOff(*answer.As<ListItemView::ViewModel>()); };
    viewItemDetails->SetData(ItemDetailsView::ViewModel(onAnswer, slot));
    SetDetailsView(true);
    if (LOG.IsDebugEnabled()) LOG.DebugFormat("圣物[{0}]被点击", slot->Id);
}

// Only closes the details and passes on the item id. The slots are not redrawn here but by the
// subscription from BindEvent, when the relic leaves the card's list.
void ListHeroItemView::OnRelicTakenOff(const ListItemView::ViewModel& slot) {
    SetDetailsView(false);
    if (LOG.IsDebugEnabled()) LOG.DebugFormat("圣物[{0}]被卸下", slot.Id);
    if (CardDetailsCommand) CardDetailsCommand(slot.Template->Id);
}

void ListHeroItemView::SetDetailsView(bool isShown) {
    widget::SetPresent(cgDetailsView, isShown);
    if (!cgDetailsView || !objItemDetailsMask) return;
    objItemDetailsMask->SetActive(isShown);
    // The opposite animation is stopped first, so that the two do not drive the same panel at once
    // when the details are closed while still opening.
    if (const Ref<Timeline>& other = isShown ? pdItemDetailsHide : pdItemDetailsShow) other->Stop();
    if (const Ref<Timeline>& animation = isShown ? pdItemDetailsShow : pdItemDetailsHide) animation->Restart();
}

}  // namespace hx
