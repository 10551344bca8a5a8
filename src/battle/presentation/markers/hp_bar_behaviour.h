#pragma once

#include <optional>

#include "battle/base/battle_enums.h"
#include "battle/presentation/markers/bar_motion.h"
#include "engine/scene/behaviour.h"

namespace hx {

class SpriteRenderer;
class World;
struct AbilityManagerComponent;
struct AttributeComponent;
struct RoleTemplate;

/// The HP bar over a unit, with its shield, its armour's badge and the cool-down of its skill. It is a child of the
/// unit's body, is attached to the unit's entity, and is brought up to date once everything has moved.
class HPBarBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// `hpBarOffset` is the bar's height over the body's origin.
    void Init(const RoleTemplate& role, const AbilityManagerComponent& abilities, RoleType roleType, float hpBarOffset);

    bool IsPlayer() const { return _roleType == RoleType::Player; }
    bool IsNormalMonster() const { return _roleType == RoleType::MonsterNormal; }
    bool NoArmor() const { return _armorType == ArmorType::NoArmor; }
    bool HasWarning() const { return IsPlayer() || _roleType == RoleType::Partner || _roleType == RoleType::Summon; }

    /// Runs for every unit in every frame, and allocates nothing.
    void UpdateLifeBar(const World& world, const AbilityManagerComponent& abilities,
                       const AttributeComponent& attributes, float cameraPosZ);

private:
    /// How far the bar moves aside for the armour's badge.
    float GetXOffset() const;
    void ShowArmor(const RoleTemplate& role);
    void ShowCoolDown(bool hasCdSkill);
    void SetLayer(int offset);
    void Advance(float hpPercent);
    void RefreshHpBar();

    Ref<SpriteRenderer> bg1;
    Ref<SpriteRenderer> spriteShield;
    Ref<SpriteRenderer> spriteLife;
    Ref<SpriteRenderer> spriteCircle;
    Ref<SpriteRenderer> spriteArmIcon;
    /// These four are optional.
    Ref<SpriteRenderer> bg2;
    Ref<SpriteRenderer> spriteCd;
    Ref<SpriteRenderer> spriteWarning1;
    Ref<SpriteRenderer> spriteWarning2;

    /// What the sprites show, as RefreshHpBar last set them: the same numbers again would change nothing.
    struct Shown {
        float glow = 0;
        float solidEnd = 0;
        float trailEnd = 0;
        float totalHpPercent = 0;
        float cdPercent = 0;
        float warningIntensity = 0;
        bool isInDanger = false;

        bool IsSame(const Shown& other) const;
    };

    Ref<GameObject> _figure;
    RoleType _roleType{};
    ArmorType _armorType{};
    bool _hasCdSkill = false;
    /// HP alone and with the shield, both as fractions of the maximum HP plus the shield.
    float _hpPercent = 1;
    float _totalHpPercent = 1;
    float _cdPercent = 0;
    BarFlash _flash;
    BarTrail _trail;
    BarWarning _warning;
    std::optional<Shown> _shown;
    std::optional<int> _shownLayer;
};

}  // namespace hx
