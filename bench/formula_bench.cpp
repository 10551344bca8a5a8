#include <algorithm>
#include <array>

#include <benchmark/benchmark.h>

#include "battle/base/formula/expression_helper.h"

namespace hx {
namespace {

using Inputs = std::array<double, 3>;

template <class Evaluate>
void Measure(benchmark::State& state, Evaluate evaluate) {
    // Made beforehand, so that neither figure includes the cost of making them.
    std::array<Inputs, 256> samples{};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto step = static_cast<double>(i);
        samples[i] = {step / 64, 3 - step, step / 2};
    }
    benchmark::DoNotOptimize(samples);

    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(evaluate(samples[next++ % samples.size()]));
    }
}

/// a*1.5+max(b,2)*c-10. In the formula language a call must open its text, hence the extra bracket.
void Formula(benchmark::State& state) {
    const Expression formula = ExpressionHelper::TryEvaluate("a*1.5+(max(b,2)*c)-10");
    Measure(state, [&formula](const Inputs& inputs) { return formula.GetValue(inputs); });
}

/// The inputs come in the order in which the formula lists them: the bracket is compiled first.
void FormulaNative(benchmark::State& state) {
    Measure(state, [](const Inputs& inputs) {
        const auto& [b, c, a] = inputs;
        return a * 1.5 + std::max(b, 2.0) * c - 10;
    });
}

BENCHMARK(Formula);
BENCHMARK(FormulaNative);

}  // namespace
}  // namespace hx
