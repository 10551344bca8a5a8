/*
 * Stores where cards stand in a formation and prints one placement as text.
 */
#include "player/records/lineup_info.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/format.h"

namespace hx {
namespace {

/// Halves go to the even neighbour.
double RoundToHundredths(float value) { return std::nearbyint(static_cast<double>(value) * 100) / 100; }

}  // namespace

void LineupCardInfo::Describe(Fields& fields) {
    fields("id", id)("positionX", positionX)("positionY", positionY)("positionZ", positionZ)("seatIndex", seatIndex);
}

// The seat is left as it was; it has to be set separately.
void LineupCardInfo::SetLineupCardPosition(const Vec3& position) {
    positionX = position.x;
    positionY = position.y;
    positionZ = position.z;
}

std::string LineupCardInfo::ToString() const {
    const std::string seat = Format("({0}, {1})", seatIndex.x, seatIndex.y);
    const std::string position = Format("{0},{1}", RoundToHundredths(positionX), RoundToHundredths(positionZ));
    return Format("{0}-({1})", seat, position);
}

void LineupInfo::Describe(Fields& fields) { fields("index", index)("cards", cards)("lineupCount", lineupCount); }

}  // namespace hx
