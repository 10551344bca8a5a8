/*
 * Gives each simulated machine a temporary data folder and moves its clock one fixed step per
 * frame, without waiting.
 */
#include "engine/platform/simulated_platform.h"

#include <cstdlib>

#include "engine/core/error.h"
#include "engine/platform/program_folder.h"

namespace hx {

namespace fs = std::filesystem;

SimulatedPlatform::SimulatedPlatform() : packageFolder(PackageBesideProgram()) {
    std::string name = (fs::temp_directory_path() / "hexmarch-XXXXXX").string();
    // mkdtemp replaces the X's in place, so name then holds the real path.
    if (!mkdtemp(name.data())) throw Error("Cannot make the folder {0}", name);
    dataFolder = _temporaryFolder = name;
}

SimulatedPlatform::~SimulatedPlatform() {
    std::error_code ignored;
    // dataFolder is public and may point elsewhere by now, so only the folder made here is
    // removed.
    fs::remove_all(_temporaryFolder, ignored);
}

float SimulatedPlatform::BeginFrame() {
    uptime += std::chrono::round<TimeSpan>(std::chrono::duration<double>(frameSeconds));
    return frameSeconds;
}

}  // namespace hx
