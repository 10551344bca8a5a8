/*
 * Registers the style as an asset and names its four fields for Describe.
 */
#include "engine/text/text_style.h"

namespace hx {

REGISTER_ASSET(TextStyle);

void TextStyle::Describe(Fields& fields) {
    fields("outlineWidth", outlineWidth)("outlineColor", outlineColor);
    fields("shadowOffset", shadowOffset)("shadowColor", shadowColor);
}

}  // namespace hx
