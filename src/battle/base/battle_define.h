#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/base/armor_tables.h"
#include "battle/base/battle_enums.h"
#include "battle/base/held_field.h"
#include "engine/core/math.h"

namespace hx {

enum class HurtType { DamagePhysical, DamageMagic, Cure };

/// The kind of unit that a formation cell suits.
enum class FormationGridType { MeleeAttack, RangedAttack, NoMatter };

/// One cell of the hexagonal grid on which friends stand around the hero.
struct FormationGridPosData {
    /// The ring, and the index within the ring.
    Int2 gridIndex{};
    FormationGridType gridType = FormationGridType::NoMatter;
    /// On the ground, relative to the formation's centre.
    Vec2 position{};

    std::string ToString() const;
};

/// Battle-wide definitions: the formation grid, what each damage type looks and sounds like, the armour tables and the
/// ids that rules test by name.
class BattleDefine {
public:
    static constexpr int ARMOR_TYPE_COUNT = ArmorTables::ARMOR_TYPE_COUNT;
    static constexpr int DAMAGE_TYPE_COUNT = ArmorTables::DAMAGE_TYPE_COUNT;

    static constexpr int ROLEID_YANG = 100000;
    static constexpr int ROLEID_DEDAR = 100001;
    static constexpr int ROLEID_HUANXIONG = 100002;
    static constexpr int ROLEID_SONGSHU = 100003;
    static constexpr int ROLEID_XUNLU = 100004;
    static constexpr int ROLEID_XUNLU_KAOGUXUEZHE = 104209;
    static constexpr int ROLEID_XUNLU_KEXUEJIA = 104309;
    static constexpr int ROLEID_SHIRENHUA_1 = 205001;
    static constexpr int ROLEID_SHIRENHUA_BOSS = 205301;

    static constexpr int BUFF_TYPE_ID_ZHUOSHAO = 1001;  ///< burning
    static constexpr int BUFF_TYPE_ID_BINGHUAN = 1002;  ///< chill
    static constexpr int BUFF_TYPE_ID_BINGDONG = 1003;  ///< freezing
    static constexpr int BUFF_TYPE_ID_ZHONGDU = 1004;   ///< poison

    static constexpr float WEATHER_RAINY_MORE_BINGHUAN_TIME = 1.3f;
    static constexpr float WEATHER_RAINY_LESS_ZHONGDU_TIME = 0.7f;
    /// The bullet that spreads lightning damage in the rain.
    static constexpr int WEATHER_RAINY_LIGHTING_DAMAGE_KUOSAN_BULLET_ID = 246;
    static constexpr float WEATHER_RAINY_LIGHTING_DAMAGE_ATTENUATION = 0.3f;
    static constexpr float WEATHER_HOT_MORE_FIRE_DAMAGE = 1.3f;
    static constexpr float WEATHER_HOT_LESS_BINGHUAN_TIME = 0.7f;
    static constexpr float WEATHER_HOT_LESS_ZHONGDU_TIME = 0.5f;
    static constexpr float WEATHER_HOT_MORE_ZHONGDU_DAMAGE = 2.0f;
    static constexpr float WEATHER_SNOWY_LESS_FIRE_DAMAGE = 0.7f;
    static constexpr float WEATHER_SNOWY_MORE_ZHONGDU_TIME = 1.5f;
    static constexpr int WEATHER_SNOWY_LIGHTING_STUN_BUFF_ID = 30002;
    /// The chill buff that stacks twice as fast in snow.
    static constexpr int WEATHER_SNOWY_BINGHUAN_BUFF_ID = 10021;
    static constexpr float WEATHER_WINDY_LESS_ZHONGDU_TIME = 1.0f;
    /// Extra dodge and resist chance, in ten-thousandths.
    static constexpr int WEATHER_WINDY_MORE_DOGERESIST_RATE = 3000;

    static constexpr std::string_view CureEffectPath = "Assets/Package/Vfx/Battle/Hurt/Treatment.prefab";

    /// Indexed by `HurtType`.
    static constexpr std::array<std::string_view, 3> DAMAGE_NUMBER_PATHS{
        "Assets/Package/UI/Battle/PopupText/PopupTextDamagePhycical.prefab",
        "Assets/Package/UI/Battle/PopupText/PopupTextDamageMagic.prefab",
        "Assets/Package/UI/Battle/PopupText/PopupTextHealNormal.prefab",
    };
    static constexpr std::string_view DAMAGE_NUMBER_DODGE =
        "Assets/Package/UI/Battle/PopupText/PopupTextMissPhysics.prefab";
    static constexpr std::string_view DAMAGE_NUMBER_RESIST =
        "Assets/Package/UI/Battle/PopupText/PopupTextMissMagic.prefab";
    static constexpr std::string_view DAMAGE_NUMBER_STEAL_CURRENCY =
        "Assets/Package/UI/Battle/PopupText/PopupTextStealCurrency.prefab";

    /// Indexed by `DamageType`.
    static const std::array<HurtType, DAMAGE_TYPE_COUNT> HurtTypes;
    static const std::array<std::string_view, DAMAGE_TYPE_COUNT> HurtTypeEffectPaths;
    static const std::array<std::string_view, DAMAGE_TYPE_COUNT> HurtTypeAudioPaths;

    static const std::map<WeaponType, std::string_view> SkinNameByWeaponDict;
    /// The hero has one role for each weapon.
    static const std::map<int, WeaponType> PlayerTemplateIdToWeaponType;
    static const std::map<WeaponType, int> WeaponTypeToPlayerTemplateId;

    /// Ordered by ring, then by index.
    static const std::vector<FormationGridPosData> formationGridPoses;

    /// Filled when the armour and damage tables load. Indexed by `DamageType`, then by `ArmorType`.
    static constexpr HeldField<ArmorTables, decltype(ArmorTables::armorDefenseRate), &ArmorTables::armorDefenseRate>
        ArmorDefenseRate{};
    static constexpr HeldField<ArmorTables, decltype(ArmorTables::armorDamageReduction),
                               &ArmorTables::armorDamageReduction>
        ArmorDamageReduction{};
    static constexpr HeldField<ArmorTables, decltype(ArmorTables::armorDamageCounterType),
                               &ArmorTables::armorDamageCounterType>
        ArmorDamageCounterType{};

    /// Null for a cell that the grid lacks.
    static const FormationGridPosData* FindFormationGridPos(Int2 gridIndex);

    /// These throw for a value outside its enumeration.
    static float GetArmorReduction(DamageType damageType, ArmorType armorType);
    static HurtDamageCounterType GetArmorDamageCounterType(DamageType damageType, ArmorType armorType);
    static float GetArmorDefenseRate(ArmorType armorType);
    static std::string_view GetHurtEffectPath(DamageType damageType);
    static std::string_view GetHurtAudioPath(DamageType damageType);
    static HurtType GetHurtType(DamageType damageType);
    static std::string_view GetSkinNameByWeaponType(WeaponType weaponType);
};

}  // namespace hx
