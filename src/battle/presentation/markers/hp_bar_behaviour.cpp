/*
 * Keeps a unit's HP bar in step with its attributes and animates the changes. Init settles the
 * armour badge, the cool-down part and the starting state, and must come before the updates, which
 * do nothing until it has found _figure. After that each frame's numbers pass through
 * UpdateLifeBar into Advance, which steps the flash, trail and warning, and end in RefreshHpBar,
 * which writes fills, glows and halos. _shown and _shownLayer remember what the sprites already
 * hold, so that unchanged frames skip the writes.
 */
#include "battle/presentation/markers/hp_bar_behaviour.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/depth_order.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "config/battle/armor_defense_template.h"
#include "config/battle/role_template.h"
#include "config/collection/equip_template.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/core/fields.h"
#include "engine/ecs/world.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "player/me.h"
#include "player/records/equipment_info.h"
#include "player/records/player_info.h"
#include "ui/framework/ui_utils.h"

namespace hx {

namespace {

constexpr int HERO_GROUP = 1;
/// Over the bar of any unit that can be seen.
constexpr int HERO_ORDER = 2'000'000;
constexpr Vec3 HERO_BAR_SCALE{1, 1.3f, 1};
constexpr int VIBRATION_MILLISECONDS = 30;

/// What a full flash adds to the frame's size, to its colour and to the fill's.
constexpr float SWELL = 0.05f;
constexpr float FRAME_GLOW = 0.6f;
constexpr float FILL_GLOW = 0.3f;

/// The hero wears what the player has equipped.
ArmorType ArmorOf(const RoleTemplate& role) {
    // Without a player record the role's own armour is used, as for other units.
    const PlayerInfo* player = role.GroupId == HERO_GROUP ? Me::TryGetPlayer() : nullptr;
    if (!player) return role.ArmorType;
    return EquipTemplateManager::Instance().Require(player->armor->Value()->configId).DefFeatures;
}

void Fill(SpriteRenderer& bar, float solidEnd, float trailEnd) {
    bar.Overrides().SetFloat(ShaderProperty::Clip2, solidEnd);
    bar.Overrides().SetFloat(ShaderProperty::Clip, trailEnd);
}

void Glow(SpriteRenderer& renderer, float amount, bool isRed) {
    const Vec4 added = isRed ? Vec4(amount, 0, 0, 1) : Vec4(amount, amount, amount, 0);
    renderer.Overrides().SetVector(ShaderProperty::Highlight, added);
}

}  // namespace

REGISTER_COMPONENT(HPBarBehaviour);

void HPBarBehaviour::Describe(Fields& fields) {
    fields("bg1", bg1)("spriteShield", spriteShield)("spriteLife", spriteLife);
    fields("spriteCircle", spriteCircle)("spriteArmIcon", spriteArmIcon)("bg2", bg2)("spriteCd", spriteCd);
    fields("spriteWarning1", spriteWarning1)("spriteWarning2", spriteWarning2);
}

void HPBarBehaviour::Init(const RoleTemplate& role, const AbilityManagerComponent& abilities, RoleType roleType,
                          float hpBarOffset) {
    // Forgetting what was shown forces SetLayer and RefreshHpBar to write everything again, even
    // if the numbers match those of an earlier Init.
    _shown.reset();
    _shownLayer.reset();
    _roleType = roleType;
    // The search starts at the parent, so the bar must already hang under the unit's body.
    _figure = GetTransform().Parent()->GetObject().GetComponentInChildren<SkeletonAnimation>(true)->GetObject();
    ShowArmor(role);
    ShowCoolDown(static_cast<bool>(abilities.cdSkillEntity));
    // NoArmor reads what ShowArmor has just set, so this has to follow it. Without a badge the bar
    // stays centred.
    GetTransform().SetLocalPosition({NoArmor() ? 0 : GetXOffset(), hpBarOffset, 0});
    if (IsNormalMonster()) GetObject().SetActive(false);
    if (IsPlayer()) SetLayer(HERO_ORDER);
    RefreshHpBar();
}

void HPBarBehaviour::ShowArmor(const RoleTemplate& role) {
    _armorType = ArmorOf(role);
    spriteCircle->GetObject().SetActive(!NoArmor());
    spriteArmIcon->GetObject().SetActive(!NoArmor());
    if (NoArmor()) return;
    spriteArmIcon->SetSprite(UIUtils::GetSprite(ArmorDefenseTemplateManager::Instance().Require(_armorType).IconPath));
}

void HPBarBehaviour::ShowCoolDown(bool hasCdSkill) {
    // True only if the sprite exists too, which lets RefreshHpBar use spriteCd without a check of
    // its own.
    _hasCdSkill = hasCdSkill && spriteCd;
    if (bg2) bg2->GetObject().SetActive(hasCdSkill);
    if (spriteCd) spriteCd->GetObject().SetActive(hasCdSkill);
    Transform& badge = spriteCircle->GetTransform();
    // With no cool-down part the badge drops to height 0 and keeps its x.
    if (!hasCdSkill) badge.SetLocalPosition({badge.LocalPosition().x, 0, 0});
}

float HPBarBehaviour::GetXOffset() const {
    constexpr float FRIEND = 0.15f;
    constexpr float ELITE = 0.25f;
    constexpr float BOSS = 0.37f;
    switch (_roleType) {
        case RoleType::Player:
        case RoleType::Partner:
        case RoleType::Summon: return FRIEND;
        case RoleType::MonsterElite: return ELITE;
        case RoleType::MonsterBoss: return BOSS;
        default: return 0;
    }
}

void HPBarBehaviour::SetLayer(int offset) {
    // Nothing else orders the bar's sprites.
    if (std::exchange(_shownLayer, offset) == offset) return;
    // The list runs from back to front, each sprite present taking the next number: with all nine,
    // an offset of 100 gives bg2 100 and spriteArmIcon 108. A missing sprite uses up no number.
    for (const Ref<SpriteRenderer>* part : {&bg2, &spriteCd, &spriteWarning1, &spriteWarning2, &bg1, &spriteShield,
                                            &spriteLife, &spriteCircle, &spriteArmIcon}) {
        if (*part) (*part)->sortingOrder = offset++;
    }
}

void HPBarBehaviour::UpdateLifeBar(const World& world, const AbilityManagerComponent& abilities,
                                   const AttributeComponent& attributes, float cameraPosZ) {
    if (!_figure || !_figure->IsActiveInHierarchy()) return;
    // The hero keeps the fixed order from Init; other units are sorted anew by depth as they or
    // the camera move.
    if (!IsPlayer()) SetLayer(DepthOrder(_figure->GetTransform().Position().z, 0, cameraPosZ));
    if (_hasCdSkill) {
        // If the skill's component is gone, the last percentage stays.
        if (const auto* skill = world.TryGet<AbilityComponent>(abilities.cdSkillEntity))
            _cdPercent = skill->CdPercent();
    }
    _totalHpPercent = attributes.TotalHP() / static_cast<float>(attributes.FinalMaxHPWithShield());
    Advance(attributes.HPPercentWithSheild());
    RefreshHpBar();
}

void HPBarBehaviour::Advance(float hpPercent) {
    bool isNewSeries = false;
    if (hpPercent != _hpPercent) {
        _hpPercent = hpPercent;
        // Read before Start sets the flag. Hits 0.2 seconds apart find the flash still running and
        // so form one series, whose trail waits 1.5 seconds from the first hit and then shrinks
        // even as hits go on.
        isNewSeries = !_flash.isRunning;
        _flash.Start();
        // The danger is that of the previous update, since the warning advances last: the hit that
        // first brings the hero into danger does not vibrate, but the next change does.
        if (IsPlayer() && _warning.isInDanger) Engine::Current().GetPlatform().Vibrate(VIBRATION_MILLISECONDS);
    }
    _flash.Advance(Time::Delta());
    // The first hit of a series still lets the trail move on, as the last series had it, before it waits.
    _trail.Advance(_hpPercent, _flash.isRunning, Time::Now(), Time::Delta());
    if (isNewSeries) _trail.seriesStart = Time::Now();
    // Judged with the shield counted in: 200 HP and a shield of 300 on a maximum of 1000 give 500
    // / 1300, about 0.38, which is above the danger limit of 0.3.
    if (HasWarning()) _warning.Advance(_totalHpPercent, Time::Delta());
}

bool HPBarBehaviour::Shown::IsSame(const Shown& other) const {
    // Bit for bit, so that a change of sign reaches the sprites too.
    const auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
    // Comparing bits also makes a NaN equal to itself, so it would not cause a write in every
    // frame.
    return same(glow, other.glow) && same(solidEnd, other.solidEnd) && same(trailEnd, other.trailEnd) &&
           same(totalHpPercent, other.totalHpPercent) && same(cdPercent, other.cdPercent) &&
           same(warningIntensity, other.warningIntensity) && isInDanger == other.isInDanger;
}

// Most bars that are shown stand still between hits, and only this sets what they show.
void HPBarBehaviour::RefreshHpBar() {
    // The stronger of flash and pulse counts, not their sum, so the glow stays within 1. After a
    // fall from 1 to 0.7 the solid part ends at 0.7 at once, while the trail's end shrinks from 1
    // towards it.
    const Shown shown{.glow = std::max(_flash.intensity, _warning.intensity),
                      .solidEnd = std::min(_trail.end, _hpPercent),
                      .trailEnd = std::max(_trail.end, _hpPercent),
                      .totalHpPercent = _totalHpPercent,
                      .cdPercent = _cdPercent,
                      .warningIntensity = _warning.intensity,
                      .isInDanger = _warning.isInDanger};
    if (_shown && _shown->IsSame(shown)) return;
    _shown = shown;

    // At full glow the hero's frame is 1.05 wide and 1.365 high.
    bg1->GetTransform().SetLocalScale((IsPlayer() ? HERO_BAR_SCALE : VEC_ONE) * (1 + SWELL * shown.glow));
    Glow(*bg1, FRAME_GLOW * shown.glow, shown.isInDanger);
    Glow(*spriteLife, FILL_GLOW * shown.glow, shown.isInDanger);

    Fill(*spriteLife, shown.solidEnd, shown.trailEnd);
    // Equal ends leave no trail on this bar.
    Fill(*spriteShield, shown.totalHpPercent, shown.totalHpPercent);
    if (_hasCdSkill) Fill(*spriteCd, shown.cdPercent, shown.cdPercent);

    // At zero intensity the halos are switched off rather than drawn fully transparent.
    for (const Ref<SpriteRenderer>* halo : {&spriteWarning1, &spriteWarning2}) {
        if (!*halo) continue;
        (*halo)->color = COLOR_WHITE.WithAlpha(shown.warningIntensity);
        (*halo)->SetEnabled(shown.warningIntensity > 0);
    }
}

}  // namespace hx
