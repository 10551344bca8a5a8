/*
 * Packs a clip as its length in seconds followed by its counted Ogg bytes, and reads both back in
 * that order.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/bytes.h"

namespace hx {

REGISTER_ASSET(AudioClip);

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetSource& source) {
    auto clip = std::make_shared<AudioClip>();
    // Kept because the Ogg data is a view, not a copy.
    clip->_source = source;
    ByteReader reader(source.bytes);
    clip->_seconds = reader.Read<float>();
    clip->_oggFile = reader.ReadText();
    return clip;
}

std::string AudioClip::Encode(float seconds, std::string_view oggFile) {
    ByteWriter writer;
    writer.Write(seconds);
    writer.WriteText(oggFile);
    return writer.Take();
}

}  // namespace hx
