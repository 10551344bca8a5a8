#pragma once

namespace hx {

struct AttributeComponent;

/// A sum that saturates: formulas can give any number at all.
int AddClamped(int a, int b);

/// Adds HP up to the maximum, and returns how much the unit gained.
int Heal(AttributeComponent& attribute, int amount);

/// Takes HP down to 0, whatever the shield.
void LoseHP(AttributeComponent& attribute, int amount);

/// Takes damage from the shield first and from HP after. A hero above 30 % of its HP is left with at least 1.
void TakeDamage(AttributeComponent& attribute, int damage, bool isPlayer);

void AddShield(AttributeComponent& attribute, int shield);

}  // namespace hx
