#pragma once

#include "engine/assets/asset.h"

namespace hx {

/// A sound or a piece of music. It stays encoded until a device plays it.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view KIND = "Audio";
    /// None is implied: a reference spells out the ".ogg" or ".mp3" of its location, whatever the codec.
    static constexpr std::string_view EXTENSION = "";

    static std::shared_ptr<AudioClip> Decode(const AssetSource& source);
    /// The packed form of an Ogg Vorbis file of that length.
    static std::string Encode(float seconds, std::string_view oggFile);

    float Seconds() const { return _seconds; }
    std::string_view OggFile() const { return _oggFile; }

private:
    AssetSource _source;
    std::string_view _oggFile;
    float _seconds = 0;
};

}  // namespace hx
