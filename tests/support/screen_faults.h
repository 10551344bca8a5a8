#pragma once

#include <string>
#include <vector>

namespace hx {

/// What a player would find wrong with the screen as it stands: a control that leaves the screen or lies under
/// another control, a strip at rest that shows an item cut in two, and a picture stretched more one way than the
/// other. One line for each fault, naming the widgets.
std::vector<std::string> ScreenFaults();

}  // namespace hx
