#pragma once

#include <string>

namespace hx {

/// A random identifier of 32 lowercase hexadecimal digits.
std::string NewGuid();

}  // namespace hx
