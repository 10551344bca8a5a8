#pragma once

#include <string>

#include "engine/core/math.h"
#include "player/records/record_fwd.h"

namespace hx {

/// Where one card stands in a lineup.
struct LineupCardInfo {
    void Describe(Fields& fields);

    void SetLineupCardPosition(const Vec3& position);
    /// The seat and the position on the ground, as in "(1, 2)-(0.5,-1.25)".
    std::string ToString() const;

    /// The card's id.
    int64_t id = 0;
    /// World position; all zero until the card is placed.
    float positionX = 0;
    float positionY = 0;
    float positionZ = 0;
    /// Seat on the formation grid. The battle scene finds one for a card whose seat is negative.
    Int2 seatIndex{-1, -1};
};

/// A saved formation; the hero's entry comes first.
struct LineupInfo {
    void Describe(Fields& fields);

    int index = 0;
    SharedList<LineupCardPtr> cards = NewList<LineupCardPtr>();
    /// Null until `Me::SetLineupCount`.
    SharedProperty<int> lineupCount;
};

}  // namespace hx
