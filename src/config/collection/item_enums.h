#pragma once

namespace hx {

enum class ItemType { Error, Currency, InBattleItem, Equip, Partner, PackageRelics, PackageCurrency };

/// Which cards get a relic's skill: `None` is no restriction.
enum class RelicEffectRuleType { Error, None, MeleeAttack, RangedAttack };

}  // namespace hx
