#pragma once

#include <string_view>

namespace hx {

/// Feeds bytes to the reader that a target stands for. Refusing them with an exception is fine, and is not passed on.
/// The targets are the folders of tests/fuzz/corpus; any other name throws.
void RunFuzzTarget(std::string_view target, std::string_view bytes);

}  // namespace hx
