#pragma once

#include <string>
#include <vector>

namespace hx {

/// How another program's run went.
struct ProcessResult {
    /// Negative when a signal ended it.
    int exitCode = 0;
    std::string output;
    std::string errors;
};

/// Runs a program from the search path, without a shell, and waits for it. The first word is its name.
/// Throws when it cannot be started. Safe on any thread.
ProcessResult RunProcess(std::vector<std::string> words);

}  // namespace hx
