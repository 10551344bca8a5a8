#pragma once

#include <string>

#include "engine/render/image32.h"

namespace hx {

/// A contact sheet of the default package's templates whose paths begin with `prefix`, each as the game draws it
/// `seconds` after it is made. A UI template is shown on a whole screen; any other in a square of `units` world units,
/// from a little above so that what lies on the ground shows too. Runs frames of the current engine, without the rest
/// of the game: a component that needs it logs an error and is passed over.
Image32 DrawTemplateSheet(const std::string& prefix, float seconds, float units);

}  // namespace hx
