#pragma once

#include "engine/assets/asset.h"

namespace hx {

/// A file of the package, byte for byte.
class TextAsset final : public Asset {
public:
    static constexpr std::string_view KIND = "Text";
    static constexpr std::string_view EXTENSION = ".txt";
    static std::shared_ptr<TextAsset> Decode(const AssetSource& source);

    std::string_view Bytes() const { return _source.bytes; }

private:
    AssetSource _source;
};

}  // namespace hx
