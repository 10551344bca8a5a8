#pragma once

#include <string>

#include "engine/render/image32.h"

namespace hx {

/// A contact sheet of the default package's sprites whose paths begin with `prefix`, as in "UI/Kit": each at its own
/// size, or smaller to fit its cell, with its pivot marked and its name below. Throws when there are none.
Image32 DrawArtSheet(const std::string& prefix);

}  // namespace hx
