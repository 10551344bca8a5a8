#pragma once

namespace hx {

struct PlayerInfo;

/// Makes sure that a record read from a save file means something to the tables, before any rule sees it.
///
/// What the tables cannot make sense of, such as a card of a role that no table has, throws an error that names its
/// place: the save is damaged. A count or a level beyond what the tables allow is brought back within them, and an
/// entry that refers to nothing is left out, each with a warning. Needs the tables and the clock.
void CheckSavedRecord(PlayerInfo& player);

}  // namespace hx
