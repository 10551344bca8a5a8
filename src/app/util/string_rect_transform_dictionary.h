#pragma once

#include <map>
#include <string>

#include "engine/ui/rect_transform.h"

namespace hx {

/// Widgets by key, as a template lists them: `{FIGHT_BUTTON: Footer/Fight}`.
using StringRectTransformDictionary = std::map<std::string, Ref<RectTransform>>;

}  // namespace hx
