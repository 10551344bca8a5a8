#pragma once

#include <map>
#include <string>

#include "battle/base/fixed_random.h"
#include "config/journey/journey_enums.h"
#include "engine/scene/behaviour.h"

// Components that roll drops and work out formulas, and log what comes of it.
namespace hx {

/// A seeded generator with a range.
class TestFixedRandom final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// In [min, max).
    int Next() { return random.Next(min, max); }
    void GenNewRandom();
    void GenNewRandomBySeed() { random = FixedRandom(progress); }
    FixedRandom& GetRandom() { return random; }

    /// The seed.
    int64_t progress = 1;
    int min = 0;
    int max = 0;

private:
    void Awake() override { GenNewRandomBySeed(); }

    FixedRandom random;
};

/// Rolls a drop group, or bare numbers, with the generator on its object.
class TestDrop final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void TestDropItem();
    /// These two roll `randomCount` times, and log the sums.
    void TestDropItemByCount();
    void TestRandom();

private:
    void Awake() override { random = GetComponent<TestFixedRandom>(); }

    Ref<TestFixedRandom> random;
    StageDifficulty difficulty{};
    int dropId = 0;
    int randomCount = 0;
};

/// Works out a formula for given values of its parameters.
class TestExpression final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Throws when a parameter has no value.
    void DoExpression();

private:
    std::string expressionString;
    std::map<std::string, double> replace;
};

}  // namespace hx
