#include "engine/render/draw_order.h"

#include <algorithm>

namespace hx {
namespace {

/// Moves past which the renderers count as out of order: a camera that jumps, or a scene that was laid out anew.
constexpr size_t MOVES_PER_RENDERER = 8;

}  // namespace

void DrawOrder::Begin(size_t listings) {
    if (_places.size() < listings) _places.resize(listings);
    _stayed.assign(_order.size(), {});
    _arrived.clear();
}

std::span<const QueuedRenderer> DrawOrder::Sort() {
    std::erase_if(_stayed, [](const QueuedRenderer& queued) { return !queued.renderer; });
    SortNearlySorted(_stayed);
    // In the order of the listing already, so the ties are broken as they should be.
    std::ranges::stable_sort(_arrived, {}, &QueuedRenderer::layerAndOrder);
    _order.resize(_stayed.size() + _arrived.size());
    std::ranges::merge(_stayed, _arrived, _order.begin(), IsBefore);

    ++_frame;
    for (size_t rank = 0; rank < _order.size(); ++rank) {
        _places[_order[rank].listing] = {_frame, static_cast<uint32_t>(rank)};
    }
    return _order;
}

void DrawOrder::Forget() {
    ++_frame;
    _order.clear();
}

void DrawOrder::SortNearlySorted(std::vector<QueuedRenderer>& queued) {
    const size_t allowedMoves = MOVES_PER_RENDERER * queued.size();
    size_t moves = 0;
    for (size_t next = 1; next < queued.size(); ++next) {
        const QueuedRenderer moving = queued[next];
        size_t at = next;
        for (; at > 0 && IsBefore(moving, queued[at - 1]); --at) queued[at] = queued[at - 1];
        queued[at] = moving;
        moves += next - at;
        if (moves > allowedMoves) {
            std::ranges::sort(queued, IsBefore);
            return;
        }
    }
}

}  // namespace hx
