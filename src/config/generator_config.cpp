/*
 * Queues work put off during loading and runs it in rounds.
 */
#include "config/generator_config.h"

#include <utility>

namespace hx {

void GeneratorConfig::AddDelayAction(std::function<void()> action) { DelayInitAction.push_back(std::move(action)); }

void GeneratorConfig::InvokeDelayInitAction() {
    while (!DelayInitAction.empty()) {
        // The queue is emptied before the round starts, so an action may queue more without
        // disturbing this loop.
        for (const std::function<void()>& action : std::exchange(DelayInitAction, {})) action();
    }
}

}  // namespace hx
