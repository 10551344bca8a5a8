#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hx {

class Renderer;

/// A renderer in view, with its place in the drawing order and in the render system's listing.
struct QueuedRenderer {
    int64_t layerAndOrder = 0;
    uint32_t listing = 0;
    Renderer* renderer = nullptr;
};

/// Puts a frame's renderers in view into drawing order: by layer and order, and among equals by their place in the
/// listing, which is their age. From one frame to the next nearly all of them keep their places among the others, so
/// the sort starts from the last frame's order, and a frame costs a pass over them and a few moves, where a full sort
/// of hundreds of renderers costs several passes and a buffer of its own.
class DrawOrder {
public:
    /// Starts a frame whose renderers are listed at indices below `listings`.
    void Begin(size_t listings);
    /// In the order of the listing. Inline, as the walk over the listing adds hundreds in every frame.
    void Add(const QueuedRenderer& queued) {
        const Place& place = _places[queued.listing];
        if (place.frame == _frame && place.rank < _stayed.size()) {
            _stayed[place.rank] = queued;
        } else {
            _arrived.push_back(queued);
        }
    }
    /// The frame's renderers in drawing order, until the next `Begin`.
    std::span<const QueuedRenderer> Sort();
    /// The listing's indices changed: no renderer has a place from the last frame any more.
    void Forget();

private:
    /// Where a renderer stood in the order of the frame sorted as `frame`.
    struct Place {
        uint32_t frame = 0;
        uint32_t rank = 0;
    };

    /// The order of the listing breaks ties, so that it is one order whichever way it is reached.
    static bool IsBefore(const QueuedRenderer& first, const QueuedRenderer& second) {
        return first.layerAndOrder < second.layerAndOrder ||
               (first.layerAndOrder == second.layerAndOrder && first.listing < second.listing);
    }
    /// Sorts renderers that are nearly in order; a frame in which they are far from it costs a full sort instead.
    static void SortNearlySorted(std::vector<QueuedRenderer>& queued);

    /// By listing.
    std::vector<Place> _places;
    /// The frame last sorted; places of older frames are out of date.
    uint32_t _frame = 1;
    /// The renderers that were in the last frame's order, at their places there, with gaps where others were.
    std::vector<QueuedRenderer> _stayed;
    /// The renderers that were not, in the order of the listing.
    std::vector<QueuedRenderer> _arrived;
    std::vector<QueuedRenderer> _order;
};

}  // namespace hx
