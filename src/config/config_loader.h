#pragma once

#include <string_view>

#include "engine/core/task.h"

namespace hx {

/// Loads the game's tables from the asset package.
class ConfigLoader {
public:
    static constexpr std::string_view LocationAsset = "Assets/Package/Configs/_configList.txt";

    /// Reads every file of the table list and builds the managers. A listed table that is missing or fails is logged,
    /// and then the task fails with an error that names the package: the managers before it exist, and using it or a
    /// later one throws.
    static Task<> Load();

    /// The same from all text assets in the folder of the table list, whether it names them or not.
    static Task<> LoadByPackage();

    /// Lets the package drop the assets that nothing uses any more.
    static void Unload();

    /// Builds every manager from `GeneratorConfig::Configs`, in dependency order, in place of those that exist.
    static void LoadConfigManagers();

    /// Throws when the constant table lacks what the game cannot run without, as a table cut short does.
    static void RequireWholeConstants();

    /// Drops every manager and the battle templates baked from them.
    static void ResetConfigManagers();
};

}  // namespace hx
