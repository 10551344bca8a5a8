#pragma once

#include <string>

namespace hx {

/// The shell of a development machine.
namespace Utils {

/// Runs a command line, logs what it prints, and tells whether it succeeded.
bool ExecuteCommand(const std::string& command);
inline bool IsPythonInstalled() { return ExecuteCommand("python --version"); }
inline bool IsFontToolsInstalled() { return ExecuteCommand("python -c \"import fontTools\""); }

}  // namespace Utils
}  // namespace hx
