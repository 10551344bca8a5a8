#pragma once

#include <string>

#include "engine/core/data_node.h"

namespace hx {

/// Reads one YAML document, with its anchors and `<<` merges. Bad syntax or a repeated key throws a DataError.
DataNode ParseYaml(const std::string& text, const std::string& fileName);

}  // namespace hx
