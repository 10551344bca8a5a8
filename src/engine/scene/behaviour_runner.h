#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/engine.h"

namespace hx {

/// Calls the frame hooks of the running behaviours, in the order in which they were enabled.
class BehaviourRunner final : public EngineService {
public:
    void Add(Behaviour& behaviour);
    /// First starts the behaviours that have not started yet.
    void Run(FrameHook hook);
    static void AnnounceQuit(GameObject& root);

private:
    using List = std::vector<std::shared_ptr<Behaviour>>;

    void StartNewcomers();

    List _newcomers;
    std::array<List, static_cast<size_t>(FrameHook::Count)> _lists;
};

}  // namespace hx
