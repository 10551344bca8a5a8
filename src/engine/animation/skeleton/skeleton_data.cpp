/*
 * Packs a figure into bytes and back, and finds its members by name. Packing and unpacking share
 * one recursive walk: a coder handles plain values, texts and vectors itself and hands a record to
 * `CodeMembers`, which feeds its members back to the coder. After unpacking, `Decode` checks the
 * indices, numbers the clips and loads the sprites. Bad indices or a missing sprite throw, so no
 * half-built figure is returned.
 */
#include "engine/animation/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/package.h"
#include "engine/core/bytes.h"
#include "engine/core/error.h"
#include "engine/render/sprite.h"

namespace hx {
namespace {

// The first of several items with the same name wins.
template <class Named>
int IndexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? NO_INDEX : static_cast<int>(found - items.begin());
}

/// Lists the packed members of a record, for both `Encoder` and `Decoder`.
template <class Coder, class Record>
void CodeMembers(Coder& code, Record& record) {
    using Type = std::remove_const_t<Record>;
    // The order of members here is the byte layout, so changing it makes packed data unreadable.
    // Left out are a picture's `sprite` and a clip's `index`, which `Decode` fills in.
    if constexpr (std::is_same_v<Type, SkeletonData>) {
        code(record.bones)(record.slots)(record.skins)(record.pictures)(record.clips)(record.reach);
    } else if constexpr (std::is_same_v<Type, BoneData>) {
        code(record.name)(record.parent)(record.position)(record.rotation)(record.scale)(record.aimAt);
    } else if constexpr (std::is_same_v<Type, SlotData>) {
        code(record.name)(record.bone)(record.part)(record.color);
    } else if constexpr (std::is_same_v<Type, SkinData>) {
        code(record.name)(record.pictures);
    } else if constexpr (std::is_same_v<Type, SkeletonPicture>) {
        code(record.location)(record.rect);
    } else if constexpr (std::is_same_v<Type, SkeletonClip>) {
        code(record.name)(record.length)(record.loops)(record.curves)(record.keys)(record.partKeys)(record.events);
    } else if constexpr (std::is_same_v<Type, ClipEvent>) {
        code(record.time)(record.name);
    } else {
        // A new record that is not trivially copyable stops the build here until it gets a branch
        // of its own.
        static_assert(std::is_same_v<Type, Vec2>);
        code(record.x)(record.y);
    }
}

struct Encoder {
    template <class T>
    Encoder& operator()(const T& value) {
        // Records such as `CurveKey`, `Curve` and `PartKey` go out as their raw memory, so a
        // change to their fields changes the format too.
        if constexpr (std::is_trivially_copyable_v<T>) {
            // A string is also a range, so it has to be tested for before the ranges.
            writer.Write(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            writer.WriteText(value);
        } else if constexpr (std::ranges::range<T>) {
            writer.WriteCount(value.size());
            for (const auto& item : value) (*this)(item);
        } else {
            CodeMembers(*this, value);
        }
        return *this;
    }

    ByteWriter writer;
};

struct Decoder {
    template <class T>
    Decoder& operator()(T& value) {
        // A byte other than 0 or 1 is no valid `bool`, so it is read as a number first.
        if constexpr (std::is_same_v<T, bool>) {
            value = reader.Read<uint8_t>() != 0;
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            value = reader.Read<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = reader.ReadText();
        } else if constexpr (std::ranges::range<T>) {
            value.resize(reader.ReadCount());
            for (auto& item : value) (*this)(item);
        } else {
            CodeMembers(*this, value);
        }
        return *this;
    }

    ByteReader reader;
};

void Require(bool isSound) {
    if (!isSound) throw Error("The skeleton's data is damaged");
}

// 64 bits hold both a curve's unsigned channel and a negative `int` without changing either.
bool IsIndex(int64_t index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }
bool IsIndexOrNone(int index, size_t count) { return index == NO_INDEX || IsIndex(index, count); }

}  // namespace

REGISTER_ASSET(SkeletonData);

int SkeletonData::BoneIndex(std::string_view name) const { return IndexOf(bones, name); }

int SkeletonData::SlotIndex(std::string_view name) const { return IndexOf(slots, name); }

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    const int index = IndexOf(skins, name);
    // Points into the vector, so it holds only as long as `skins` is left alone.
    return index == NO_INDEX ? nullptr : &skins[index];
}

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    const int index = IndexOf(clips, name);
    return index == NO_INDEX ? nullptr : &clips[index];
}

std::string SkeletonData::Encode() const { return Encoder()(*this).writer.Take(); }

std::shared_ptr<SkeletonData> SkeletonData::Decode(const AssetSource& source) {
    auto data = std::make_shared<SkeletonData>();
    Decoder{ByteReader(source.bytes)}(*data);
    data->CheckIndices();
    for (size_t clip = 0; clip < data->clips.size(); ++clip) data->clips[clip].index = static_cast<uint32_t>(clip);
    for (SkeletonPicture& picture : data->pictures) {
        picture.sprite = Package::Default().Load<Sprite>(picture.location);
        if (!picture.sprite) throw Error("{0} needs the sprite {1}", source.location, picture.location);
    }
    return data;
}

// Posing and drawing follow these indices unchecked.
void SkeletonData::CheckIndices() const {
    // The next line takes the first skin, which an empty list does not have.
    Require(!bones.empty() && !skins.empty());
    const size_t partCount = skins.front().pictures.size();
    for (size_t i = 0; i < bones.size(); ++i) {
        // With `i` as the count, bone 3 may refer to bones 0 to 2 and bone 0 to none, which rules
        // out cycles.
        Require(IsIndexOrNone(bones[i].parent, i) && IsIndexOrNone(bones[i].aimAt, i));
    }
    for (const SlotData& slot : slots) Require(IsIndex(slot.bone, bones.size()) && IsIndexOrNone(slot.part, partCount));
    for (const SkinData& skin : skins) {
        // Equal sizes let a part's index fit whichever skin is worn.
        Require(skin.pictures.size() == partCount);
        for (const int picture : skin.pictures) Require(IsIndexOrNone(picture, pictures.size()));
    }
    for (const SkeletonClip& clip : clips) {
        Require(std::isfinite(clip.length) && clip.length >= 0);
        for (const Curve& curve : clip.curves) {
            // Two bones have channels 0 to 11. `AddPose` starts at a curve's last key, so there
            // must be one.
            Require(IsIndex(curve.channel, bones.size() * CHANNELS_PER_BONE) && curve.keyCount > 0);
            // Widened before adding, as a 32-bit sum could wrap to a small number and pass.
            Require(size_t{curve.firstKey} + curve.keyCount <= clip.keys.size());
        }
        for (const PartKey& key : clip.partKeys) {
            Require(IsIndex(key.slot, slots.size()) && IsIndexOrNone(key.part, partCount));
        }
    }
}

}  // namespace hx
