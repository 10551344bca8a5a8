#pragma once

#include <filesystem>

namespace hx {

/// The root of the checkout from which the tests were built.
std::filesystem::path SourceFolder();

}  // namespace hx
