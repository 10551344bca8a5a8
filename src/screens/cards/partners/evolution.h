#pragma once

#include <cstdint>
#include <functional>

namespace hx {

/// Evolves a partner and returns one of `Me`'s `EVOLUTION_` results. Unless that is a refusal, it calls `onEvolved`,
/// if set, and gives a partner of the lineup its new model.
int EvolvePartner(int64_t cardId, int roleId, const std::function<void()>& onEvolved);

void PlayEvolutionSound();

/// Redraws the info bars over the lineup's models, if there is a battle scene.
void RefreshLineupBars();

}  // namespace hx
