/*
 * Keeps the packed source as it is, with no decoding or checking.
 */
#include "engine/assets/text_asset.h"

namespace hx {

REGISTER_ASSET(TextAsset);

std::shared_ptr<TextAsset> TextAsset::Decode(const AssetSource& source) {
    auto asset = std::make_shared<TextAsset>();
    asset->_source = source;
    return asset;
}

}  // namespace hx
