/*
 * Computes a stat from its parts only when it is read: the chained operations change a part and
 * set a flag, and the next read acts on that flag. The first stage scales base plus flat bonus,
 * and the second adds its own flat bonus before scaling again.
 */
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/math.h"

namespace hx {

/// A stat built from a base and two stages of flat and whole-percentage bonuses. Writing a field directly leaves the
/// value stale until one of the operations, or `Recompute`, runs.
template <class Amount>
class ModifierNumber {
public:
    Amount Value() {
        if (isDirty) Recompute();
        if constexpr (std::is_integral_v<Amount>) isDirty = false;
        return _value;
    }

    // With base 100, add 20, pctAdd 50, finalAdd 10 and finalPctAdd 10, the first stage is 120 *
    // 150 / 100 + 10 = 190, and the second gives 190 * 110 / 100 = 209.
    void Recompute() {
        const float firstStage = ScaledBase() / PERCENT + static_cast<float>(finalAdd);
        const float combined = firstStage * (static_cast<float>(finalPctAdd) + PERCENT) / PERCENT;
        if constexpr (std::is_integral_v<Amount>) {
            _value = ToInt(combined);
        } else {
            _value = combined;
        }
    }

    // Replaces the base, whereas the four operations below accumulate; a negative amount takes an
    // earlier bonus back.
    ModifierNumber& SetBase(Amount value) { return Change(baseValue, value); }
    ModifierNumber& Add(Amount value) { return Change(add, add + value); }
    ModifierNumber& PctAdd(int value) { return Change(pctAdd, pctAdd + value); }
    ModifierNumber& FinalAdd(Amount value) { return Change(finalAdd, finalAdd + value); }
    ModifierNumber& FinalPctAdd(int value) { return Change(finalPctAdd, finalPctAdd + value); }

    bool isDirty = false;
    Amount baseValue = 0;
    Amount add = 0;
    int pctAdd = 0;
    Amount finalAdd = 0;
    int finalPctAdd = 0;

private:
    static constexpr int PERCENT = 100;

    // Still multiplied by PERCENT, which the caller divides out. Integers are widened to 64 bits
    // first, since the product can exceed an int long before the stat itself does.
    float ScaledBase() const {
        using Wide = std::conditional_t<std::is_integral_v<Amount>, std::int64_t, Amount>;
        return static_cast<float>((Wide{baseValue} + add) * (static_cast<Wide>(pctAdd) + PERCENT));
    }

    template <class Field>
    ModifierNumber& Change(Field& field, Field value) {
        field = value;
        isDirty = true;
        return *this;
    }

    Amount _value = 0;
};

using Numeric = ModifierNumber<int>;
using FloatNumeric = ModifierNumber<float>;

}  // namespace hx
