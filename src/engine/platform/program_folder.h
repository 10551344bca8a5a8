#pragma once

#include <filesystem>

namespace hx {

/// Where the build puts the package: beside the running program, whatever the working folder.
inline std::filesystem::path PackageBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package";
}

}  // namespace hx
