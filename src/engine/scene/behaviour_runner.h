#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/engine.h"

namespace hx {

/// Calls the frame hooks of the running behaviours, in the order in which they were enabled.
///
/// A behaviour that rests a hook is passed by without being touched, and comes back into the place that it had when it
/// wakes, so the order of the calls is the same as if it had been called all along.
class BehaviourRunner final : public EngineService {
public:
    void Add(Behaviour& behaviour);
    /// First starts the behaviours that have not started yet.
    void Run(FrameHook hook);
    static void AnnounceQuit(GameObject& root);

private:
    friend class Behaviour;

    /// Places count up as behaviours join a list, so every list stays in the order of its places.
    struct Listed {
        uint64_t place;
        std::shared_ptr<Behaviour> behaviour;
    };
    using List = std::vector<Listed>;
    /// Behaviours lie all over the heap: a pass starts to fetch the states of the ones this far ahead.
    static constexpr size_t FETCH_AHEAD = 4;

    void StartNewcomers();
    /// Takes out of the hook's list the behaviours that stopped, that do not use it, or that rest it. Only those from
    /// the first place that was told of one can be such.
    void Sweep(List& list, size_t hook);
    /// A behaviour at that place may have stopped, or have started to rest the hook or found that it does not use it.
    void MayLeave(size_t hook, uint64_t place) { _sweepFrom[hook] = std::min(_sweepFrom[hook], place); }
    /// Whether a listed behaviour is to be called in the hook now.
    static bool IsDue(const Behaviour& behaviour, size_t hook);
    static void PrefetchStates(const Listed& listed);
    /// Puts a behaviour that was taken out to rest back into its place in the hook's list.
    void Return(Behaviour& behaviour, FrameHook hook);

    std::vector<std::shared_ptr<Behaviour>> _newcomers;
    std::array<List, static_cast<size_t>(FrameHook::Count)> _lists;
    uint64_t _nextPlace = 0;
    static constexpr uint64_t NOTHING_TO_SWEEP = std::numeric_limits<uint64_t>::max();
    std::array<uint64_t, static_cast<size_t>(FrameHook::Count)> _sweepFrom = [] {
        std::array<uint64_t, static_cast<size_t>(FrameHook::Count)> places{};
        places.fill(NOTHING_TO_SWEEP);
        return places;
    }();
    /// The hook whose list is being called, the index of the call and the end of the behaviours that it calls.
    std::optional<size_t> _runningHook;
    size_t _cursor = 0;
    size_t _end = 0;
};

}  // namespace hx
