#pragma once

#include <string>

namespace hx {

class Text;

/// Puts the host's line into the speech bubble that holds the label; without a line there is no bubble.
void ShowHostLine(Text& label, const std::string& line);

}  // namespace hx
