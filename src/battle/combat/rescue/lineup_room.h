#pragma once

namespace hx {

class World;

/// Whether a partner freed now would find a seat: the partners of the lineup and those freed in this fight, who take
/// seats as it ends, are fewer than the lineup holds. A captive freed without one joins the cards but not the lineup.
bool HasLineupRoom(const World& world);

}  // namespace hx
