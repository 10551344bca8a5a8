#pragma once

namespace hx {

/// Bakes the fourteen battle tables from their managers, each after those that it points into.
void BakeBattleTemplates();

void DisposeBattleTemplates();

}  // namespace hx
