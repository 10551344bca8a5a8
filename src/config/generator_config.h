#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hx {

/// An encoded table, under its file name without folder and extension.
struct TableFile {
    std::string name;
    std::string bytes;
};

/// The table files of this process, and the work that waits for all of them to be read.
class GeneratorConfig {
public:
    /// In the order of the table list.
    static inline std::vector<TableFile> Configs;

    /// A folder of loose `.bytes` files for tables that `Configs` lacks; empty for none.
    static inline std::string ConfigDir;

    static inline std::vector<std::function<void()>> DelayInitAction;

    static void AddDelayAction(std::function<void()> action);

    /// Runs the queued actions in order, and then those that they queue, until none is left.
    static void InvokeDelayInitAction();
};

}  // namespace hx
