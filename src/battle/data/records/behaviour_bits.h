#pragma once

#include "battle/base/battle_enums.h"

/// Reads a unit's `BehaviourType` bits. A buff's ban clears bits, so what a ban switches on (invisibility, splitting
/// shots) is true while its bit is clear, and what a ban forbids is true while its bit is set.
namespace hx::behaviour {

constexpr bool CanDo(BehaviourType behaviourType, int bits) { return (static_cast<int>(behaviourType) & bits) > 0; }

constexpr bool CanAttack(int bits) { return CanDo(BehaviourType::Attack, bits); }
constexpr bool CanUseSkill(int bits) { return CanDo(BehaviourType::UseSkill, bits); }
constexpr bool CanMove(int bits) { return CanDo(BehaviourType::Move, bits); }
constexpr bool CanChangeTarget(int bits) { return CanDo(BehaviourType::ChangeTarget, bits); }
constexpr bool CanAnimationUpdate(int bits) { return CanDo(BehaviourType::AnimationUpdate, bits); }
constexpr bool CanDodgeResist(int bits) { return CanDo(BehaviourType::DodgeResist, bits); }
constexpr bool CanBeSelect(int bits) { return CanDo(BehaviourType::CantBeSelect, bits); }
constexpr bool CanCollision(int bits) { return CanDo(BehaviourType::NoCollisionShape, bits); }
constexpr bool CanResistPoison(int bits) { return CanDo(BehaviourType::ResistPoison, bits); }
/// Despite its name, true while the armour table applies.
constexpr bool CanIgnoreArmorReduction(int bits) { return CanDo(BehaviourType::IgnoreArmorReduction, bits); }

constexpr bool IsInvisibility(int bits) { return !CanDo(BehaviourType::Invisibility, bits); }
constexpr bool IsIgnoreAttackDistance(int bits) { return !CanDo(BehaviourType::IgnoreAttackDistance, bits); }
constexpr bool CanSplatter(int bits) { return !CanDo(BehaviourType::Splatter, bits); }
constexpr bool CanSplit(int bits) { return !CanDo(BehaviourType::Split, bits); }
constexpr bool CanBounce(int bits) { return !CanDo(BehaviourType::Bounce, bits); }
constexpr bool CanPenetration(int bits) { return !CanDo(BehaviourType::Penetration, bits); }

}  // namespace hx::behaviour
