#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace hx {

class Expression;
struct ActionFlow;
struct AttributeComponent;
struct CombatComponent;
struct ComponentLookupContainer;

/// The action for which a formula is evaluated, and the unit that it acts on.
struct ExpressionSubject {
    const ActionFlow& flow;
    const AttributeComponent& targetAttribute;
    const CombatComponent& targetCombat;
    const ComponentLookupContainer& lookup;
};

/// The parameters that battle formulas may name.
struct ExpressionParameters {
    /// By `Parameter::Key`. A handler whose entity is null or gone yields 0.
    std::unordered_map<std::uint64_t, float (*)(const ExpressionSubject&)> handlers;
};

/// Evaluates formulas against the state of the battle.
class ExpressionHandler {
public:
    using ParameterHandler = float (*)(const ExpressionSubject&);

    /// Builds the parameter map now rather than in the middle of the first fight.
    static void Initialize() { GetParameters(); }
    static const ExpressionParameters& GetParameters();

    /// Whether battle formulas may use the name. Names are case-sensitive.
    static bool IsParameter(std::string_view name);

    /// "selfHasBuff" asks the flow's owner, "otherHasBuff" the other party of its action point. Throws for a parameter
    /// that is not known. It only reads, so it may run on several threads at once.
    static float DealExpression(const ActionFlow& actionFlow, const AttributeComponent& targetAttribute,
                                const CombatComponent& targetCombat, const Expression& expression,
                                const ComponentLookupContainer& lookup);
};

}  // namespace hx
