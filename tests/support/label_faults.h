#pragma once

#include <string>

namespace hx {

class Text;

/// What a reader would find wrong with how a label is set, in any language: a glyph that the font lacks, text that
/// leaves its box or is cut off by the screen's edge or a mask, or a line that starts with a mark that belongs to the
/// end of the line before. Empty when there is nothing.
std::string LayoutFaultOf(const Text& label);

}  // namespace hx
