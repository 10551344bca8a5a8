#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/game_object.h"

namespace hx {

/// Builds the detached object tree that a template describes; content/README.md gives the format.
/// A mistake in it throws a DataError.
std::shared_ptr<GameObject> LoadTemplate(const DataNode& document, const std::string& name);
/// The root is named after the file.
std::shared_ptr<GameObject> LoadTemplate(const AssetSource& source);

}  // namespace hx
