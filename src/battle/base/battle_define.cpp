/*
 * Builds the hexagonal formation grid and answers lookups by damage type, armour type and weapon.
 * The grid and the maps are filled once, during static initialisation, and stay constant
 * afterwards. Lookups by damage or armour type use the enumerator's number as an index, so the
 * arrays here must follow the order of `DamageType`. The armour figures come from tables held
 * elsewhere and are fetched anew on each call, so they have to be loaded before the first query.
 */
#include "battle/base/battle_define.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace hx {
namespace {

constexpr float COLUMN_PITCH = 2.4025f;
constexpr float HALF_ROW_PITCH = 1.364528f;
constexpr int OUTER_RING = 6;
constexpr std::size_t GRID_CELL_COUNT = 119;

constexpr std::string_view MAGIC_HIT_SOUND = "Assets/Package/Audio/sound/battle/hit_magic.ogg";

/// `cell` is a column and a count of half rows. Melee units take the right half, towards the enemy.
FormationGridPosData MakeCell(int ring, int index, Int2 cell) {
    FormationGridType type = FormationGridType::NoMatter;
    // The middle column, where x is 0, suits either kind and keeps `NoMatter`.
    if (cell.x != 0) type = cell.x > 0 ? FormationGridType::MeleeAttack : FormationGridType::RangedAttack;
    return {{ring, index}, type, Vec2(cell) * Vec2(COLUMN_PITCH, HALF_ROW_PITCH)};
}

/// Each ring runs anticlockwise from the cell next to its lowest one. The outer ring is cut short.
std::vector<FormationGridPosData> BuildFormationGrid() {
    // One leg for each side of the hexagon, in column and half-row steps. A cell straight above is
    // two half rows away, a neighbouring column one. The legs add up to zero, so every full ring
    // closes on its lowest cell.
    constexpr Int2 LEGS[] = {{1, 1}, {0, 2}, {-1, 1}, {-1, -1}, {0, -2}, {1, -1}};
    std::vector<FormationGridPosData> cells{MakeCell(0, 0, {0, 0})};
    for (int ring = 1; ring <= OUTER_RING; ++ring) {
        // The walk starts on the lowest cell but stores a cell only after stepping, so that cell
        // comes last. In ring 1 the start is {0, -2}, index 0 is {1, -1} and index 5 is {0, -2}
        // again.
        Int2 cell{0, -2 * ring};
        int index = 0;
        for (const Int2& leg : LEGS) {
            for (int step = 0; step < ring; ++step) {
                cell += leg;
                cells.push_back(MakeCell(ring, index++, cell));
            }
        }
    }
    // Six full rings and the centre make 1 + 6 * 21 = 127 cells, so the last 8 go and ring 6 ends
    // at index 27. With fewer rings this call would instead pad the list with default cells, all
    // at index {0, 0}.
    cells.resize(GRID_CELL_COUNT);
    return cells;
}

// Used for the text form only; stored positions keep full precision. 1.364528 becomes 136.4528,
// then 136, then 1.36.
float RoundToHundredths(float value) {
    constexpr double HUNDRED = 100;
    return static_cast<float>(std::nearbyint(value * HUNDRED) / HUNDRED);
}

template <class Table, class Enum>
const auto& EntryFor(const Table& table, Enum value) {
    return At(table, static_cast<int>(value));
}

/// The restraint rows of a damage type. The first entry stands for no type, which has no row to read.
template <class Table>
const auto& RestraintsOf(const Table& table, DamageType damageType) {
    // `Error` is 0, a valid array index, so it has to be refused by name before the lookup.
    if (damageType == DamageType::Error) throw Error("DamageType {0} has no DamRestrain row", damageType);
    return EntryFor(table, damageType);
}

}  // namespace

std::string FormationGridPosData::ToString() const {
    return Format("{0},{1}\n{2}\n{3},{4}", gridIndex.x, gridIndex.y, gridType, RoundToHundredths(position.x),
                  RoundToHundredths(position.y));
}

// `DamageType::Error` and the three weapon types count as physical, the five from `Magic` on as
// magic. An entry left out at the end would silently become `DamagePhysical`, the enumerator with
// value 0.
const std::array<HurtType, BattleDefine::DAMAGE_TYPE_COUNT> BattleDefine::HurtTypes{
    HurtType::DamagePhysical, HurtType::DamagePhysical, HurtType::DamagePhysical,
    HurtType::DamagePhysical, HurtType::DamageMagic,    HurtType::DamageMagic,
    HurtType::DamageMagic,    HurtType::DamageMagic,    HurtType::DamageMagic,
};

const std::array<std::string_view, BattleDefine::DAMAGE_TYPE_COUNT> BattleDefine::HurtTypeEffectPaths{
    "",
    "Assets/Package/Vfx/Battle/Hurt/fx_p_DaoHit.prefab",
    "Assets/Package/Vfx/Battle/Hurt/fx_p_GuanchuanHit.prefab",
    "Assets/Package/Vfx/Battle/Hurt/fx_p_DunqiHit.prefab",
    "Assets/Package/Vfx/Battle/Hurt/fx_p_MagicHit.prefab",
    "Assets/Package/Vfx/Battle/Hurt/fx_p_FireHit.prefab",
    "Assets/Package/Vfx/Battle/Hurt/fx_p_HanBingHit.prefab",
    "Assets/Package/Vfx/Battle/Hurt/fx_p_Lighting_hit.prefab",
    "Assets/Package/Vfx/Battle/Hurt/fx_p_CuiDuHit.prefab",
};

const std::array<std::string_view, BattleDefine::DAMAGE_TYPE_COUNT> BattleDefine::HurtTypeAudioPaths{
    "",
    "Assets/Package/Audio/sound/battle/hit_sharp.ogg",
    "Assets/Package/Audio/sound/battle/hit_puncture.ogg",
    "Assets/Package/Audio/sound/battle/hit_blunt.ogg",
    MAGIC_HIT_SOUND,
    MAGIC_HIT_SOUND,
    MAGIC_HIT_SOUND,
    MAGIC_HIT_SOUND,
    MAGIC_HIT_SOUND,
};

const std::map<WeaponType, std::string_view> BattleDefine::SkinNameByWeaponDict{
    {WeaponType::None, ""},       {WeaponType::Spear, "spear"},   {WeaponType::Bow, "bow"},
    {WeaponType::Sword, "sword"}, {WeaponType::Master, "master"}, {WeaponType::Hammer, "hammer"},
};

const std::map<int, WeaponType> BattleDefine::PlayerTemplateIdToWeaponType{
    {400001, WeaponType::Spear},  {400002, WeaponType::Bow},    {400003, WeaponType::Sword},
    {400004, WeaponType::Hammer}, {400005, WeaponType::Master},
};

// Must stay below `PlayerTemplateIdToWeaponType`, since statics in one source file are initialised
// in order of definition. `emplace` keeps the first entry, so if two roles shared a weapon the
// lower id would win. `WeaponType::None` has no role here.
const std::map<WeaponType, int> BattleDefine::WeaponTypeToPlayerTemplateId = [] {
    std::map<WeaponType, int> roles;
    for (const auto& [roleId, weapon] : PlayerTemplateIdToWeaponType) roles.emplace(weapon, roleId);
    return roles;
}();

const std::vector<FormationGridPosData> BattleDefine::formationGridPoses = BuildFormationGrid();

// The pointer leads into a constant vector, so it stays valid while the program runs. {6, 27} is
// the last cell found; {6, 28} gives null.
const FormationGridPosData* BattleDefine::FindFormationGridPos(Int2 gridIndex) {
    const auto found = std::ranges::find(formationGridPoses, gridIndex, &FormationGridPosData::gridIndex);
    return found != formationGridPoses.end() ? &*found : nullptr;
}

float BattleDefine::GetArmorReduction(DamageType damageType, ArmorType armorType) {
    return EntryFor(RestraintsOf(ArmorDamageReduction.Get(), damageType), armorType);
}

HurtDamageCounterType BattleDefine::GetArmorDamageCounterType(DamageType damageType, ArmorType armorType) {
    return EntryFor(RestraintsOf(ArmorDamageCounterType.Get(), damageType), armorType);
}

float BattleDefine::GetArmorDefenseRate(ArmorType armorType) { return EntryFor(ArmorDefenseRate.Get(), armorType); }

std::string_view BattleDefine::GetHurtEffectPath(DamageType damageType) {
    return EntryFor(HurtTypeEffectPaths, damageType);
}

std::string_view BattleDefine::GetHurtAudioPath(DamageType damageType) {
    return EntryFor(HurtTypeAudioPaths, damageType);
}

HurtType BattleDefine::GetHurtType(DamageType damageType) { return EntryFor(HurtTypes, damageType); }

std::string_view BattleDefine::GetSkinNameByWeaponType(WeaponType weaponType) {
    // `at` throws `std::out_of_range` for a weapon without an entry, so a new weapon type needs
    // one in the map.
    return SkinNameByWeaponDict.at(weaponType);
}

}  // namespace hx
