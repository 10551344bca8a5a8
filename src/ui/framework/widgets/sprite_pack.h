#pragma once

#include <map>

#include "engine/render/sprite.h"

namespace hx {

/// Sprites by a number such as a quality, written `{1: Icon/Common, 2: Icon/Rare}`.
using SpritePack = std::map<int, AssetPtr<Sprite>>;

}  // namespace hx
