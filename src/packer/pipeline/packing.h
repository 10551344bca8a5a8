#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "packer/pipeline/pack_context.h"

namespace hx {

/// Runs every step, naming each to the listener as it starts, and leaves the result as the default package.
/// An error that the game's loaders log counts as a mistake. Needs a running engine.
void RunPackSteps(PackContext& context, const std::function<void(std::string_view step)>& onStep);

/// Writes the scrambled bundles that changed, then the manifest, and only then removes the bundles of the old one:
/// the folder holds a whole package at every moment.
void WritePackage(const PackContext& context, const std::filesystem::path& folder);

}  // namespace hx
