/*
 * Turns the build's HEXMARCH_SOURCE_FOLDER into a path.
 */
#include "support/source_folder.h"

namespace hx {

std::filesystem::path SourceFolder() { return HEXMARCH_SOURCE_FOLDER; }

}  // namespace hx
