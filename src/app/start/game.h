#pragma once

#include <memory>
#include <string>

namespace hx {

class Host;

/// How one run of the game differs from a player's.
struct GameOptions {
    /// Turns the developer tools on.
    bool developer = false;
    /// A scene to enter straight after start-up, in place of the login panel.
    std::string firstScene;
    /// Null gives a `StandInHost`.
    std::shared_ptr<Host> host;
};

/// Opens the package and loads the boot scene into the running engine, whose next frames start the game up:
///
///     Engine engine(platform);
///     BootGame({});
///     return engine.Run();
///
/// The game's services end with that engine, so a process may boot again on another. Throws when the package is
/// missing or damaged.
void BootGame(GameOptions options);

}  // namespace hx
