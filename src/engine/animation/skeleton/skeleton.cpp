#include "engine/animation/skeleton/skeleton.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

#include <glm/common.hpp>

#include "engine/core/error.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace hx {
namespace {

constexpr float WEIGHT_THAT_SHOWS_PARTS = 0.5f;
constexpr Bone ORIGIN;

float DegreesOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * RAD_TO_DEG; }

Vec2 DirectionOf(float degrees) {
    if (degrees == 0) return {1, 0};
    // One call for both gives the very values that the two would, at about the price of one.
    Vec2 direction;
    sincosf(degrees * DEG_TO_RAD, &direction.y, &direction.x);
    return direction;
}

/// The direction of a bone's turn, worked out again only when its angle changes.
[[gnu::always_inline]] inline Vec2 TurnOf(float degrees, BoneTurn& last) {
    const auto bits = std::bit_cast<uint32_t>(degrees);
    if (bits != last.degreesBits) last = {bits, DirectionOf(degrees)};
    return last.direction;
}

/// Places a bone from its rest, the pose's changes to it and the bones before it, which are placed already.
[[gnu::always_inline]] inline void Place(const BoneData& rest, const float* channels, Bone* bones, size_t index,
                                         BoneTurn* turns) {
    using enum BoneChannel;
    const Bone& parent = rest.parent == NO_INDEX ? ORIGIN : bones[rest.parent];
    const auto change = [channels](BoneChannel channel) { return channels[static_cast<int>(channel)]; };

    Bone& bone = bones[index];
    bone.worldPosition = parent.ToWorld(bone.position + Vec2(change(X), change(Y)));
    bone.alpha = parent.alpha * Clamp01(1 + change(Alpha));

    float rotation = rest.rotation + change(Rotation);
    if (rest.aimAt != NO_INDEX) rotation += DegreesOf(bones[rest.aimAt].worldPosition - bone.worldPosition);
    const Vec2 turn = TurnOf(rotation, turns[index]);
    bone.axisX = (parent.axisX * turn.x + parent.axisY * turn.y) * (rest.scale.x * (1 + change(ScaleX)));
    bone.axisY = (parent.axisY * turn.x - parent.axisX * turn.y) * (rest.scale.y * (1 + change(ScaleY)));
}

void AddPictures(QuadPen& pen, std::span<const ShownPicture> pictures) {
    for (const ShownPicture& picture : pictures) {
        pen.AddPicture(*picture.texture, picture.uvBottomLeft, picture.uvTopRight, picture.corners,
                       picture.color * COLOR_WHITE);
    }
}

/// Whether two keys of kept pictures are equal, compared four words at a time in place of a call to compare memory:
/// a figure asks it of every look in which its pose was drawn.
bool SameKey(const KeptPictures::Key& one, const KeptPictures::Key& other) {
    using Words = uint32_t __attribute__((ext_vector_type(4)));
    constexpr size_t WORDS = 4;
    static_assert(std::tuple_size_v<KeptPictures::Key> % WORDS == 0);
    Words differ = 0;
    for (size_t at = 0; at < one.size(); at += WORDS) {
        Words some;
        Words others;
        std::memcpy(&some, &one[at], sizeof some);
        std::memcpy(&others, &other[at], sizeof others);
        differ |= some ^ others;
    }
    return __builtin_reduce_or(differ) == 0;
}

/// Adds what a shared pose shows as the pen would add each picture. Once a second figure draws them in the same look
/// and turn of the view, they are kept, and the others copy them.
void DrawShown(QuadPen& pen, SharedPose::Shown& shown) {
    const KeptPictures::Key key = pen.KeyOfKept();
    const std::span<KeptPictures> kept = std::span(shown.kept).first(shown.keptCount);
    const auto found =
        std::ranges::find_if(kept, [&](const KeptPictures& one) { return SameKey(one.EncodedFor(), key); });
    if (found == kept.end()) {
        if (kept.size() < SharedPose::Shown::MOST_KEPT) pen.Note(shown.kept[shown.keptCount++]);
        return AddPictures(pen, shown.pictures);
    }
    if (!found->IsKept()) {
        pen.StartKeeping(*found);
        for (const ShownPicture& picture : shown.pictures) {
            pen.Keep(*found, *picture.texture, picture.uvBottomLeft, picture.uvTopRight, picture.corners,
                     picture.color * COLOR_WHITE);
        }
    }
    pen.AddKept(*found);
}

}  // namespace

float Bone::WorldRotation() const { return DegreesOf(axisX); }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : _bones(data->bones.size()),
      _channels(data->bones.size() * CHANNELS_PER_BONE),
      _turns(data->bones.size()),
      _slots(data->slots.size()),
      _sharing(std::shared_ptr<SharedPoses>(data, &data->_sharedPoses)),
      _data(std::move(data)),
      _skin(&At(_data->skins, 0)) {
    std::vector<bool> isKeyed(_slots.size());
    for (const SkeletonClip& clip : _data->clips) {
        for (const PartKey& key : clip.partKeys) isKeyed[key.slot] = true;
    }
    for (size_t slot = 0; slot < _slots.size(); ++slot) {
        _slots[slot]._part = _data->slots[slot].part;
        if (isKeyed[slot]) _keyedSlots.push_back(static_cast<int>(slot));
    }
    FindShownSlots();
    SetToSetupPose();
}

void Skeleton::SetSkin(std::string_view name) {
    const SkinData* skin = name.empty() ? &_data->skins.front() : _data->FindSkin(name);
    if (!skin) throw Error("The skeleton has no skin '{0}'", name);
    // Bones that the new skin shows may have been left out so far.
    PlaceLeftOutBones();
    _skin = skin;
    FindShownSlots();
}

void Skeleton::FindShownSlots() {
    const auto hasPicture = [this](int part) { return part != NO_INDEX && _skin->pictures[part] != NO_INDEX; };
    std::vector<bool> shows(_slots.size());
    for (size_t slot = 0; slot < shows.size(); ++slot) shows[slot] = hasPicture(_data->slots[slot].part);
    for (const SkeletonClip& clip : _data->clips) {
        for (const PartKey& key : clip.partKeys) {
            if (hasPicture(key.part)) shows[key.slot] = true;
        }
    }
    _shownSlots.clear();
    for (size_t slot = 0; slot < shows.size(); ++slot) {
        if (shows[slot]) _shownSlots.push_back(static_cast<int>(slot));
    }
    FindPlacedBones();
}

void Skeleton::SetToSetupPose() {
    _sharedPose.Reset();  // all that it stood for is worked out afresh
    for (size_t i = 0; i < _bones.size(); ++i) _bones[i].position = _data->bones[i].position;
    _bonesHandedOut = false;
    _bonesAwayFromRest = false;
    for (size_t i = 0; i < _slots.size(); ++i) _slots[i].color = _data->slots[i].color;
    _slotColorsAreSet = true;
    ClearPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int index = _data->BoneIndex(name);
    if (index == NO_INDEX) return nullptr;
    PlaceEveryBone();
    HandOutBones();
    return &_bones[index];
}

void Skeleton::SetBonePosition(int index, Vec2 position) {
    std::as_const(*this).PlacedBone(index);
    Unshare();
    _bones[index].position = position;
    SetPlacement(NewPlacement());
    _bonesAwayFromRest = !StandsAtRest();
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = _data->SlotIndex(name);
    if (index == NO_INDEX) return nullptr;
    if (ShowsSharedParts()) CopySharedParts();
    _slotColorsAreSet = false;
    return &_slots[index];
}

void Skeleton::ClearPose() {
    Unshare();
    std::ranges::fill(_channels, 0.f);
    ResetParts();
}

void Skeleton::ResetParts() {
    // Only clips change parts.
    for (const int slot : _keyedSlots) _slots[slot]._part = _data->slots[slot].part;
}

void Skeleton::AddClip(const SkeletonClip& clip, float time, float weight) {
    Unshare();
    clip.AddPose(time, weight, _channels);
    ShowParts(clip, time, weight);
}

void Skeleton::ShowParts(const SkeletonClip& clip, float time, float weight) {
    if (weight < WEIGHT_THAT_SHOWS_PARTS) return;
    for (const PartKey& key : clip.partKeys) {
        if (key.time > time) break;
        _slots[key.slot]._part = key.part;
    }
}

uint64_t Skeleton::NewPlacement() {
    // Skeletons are posed on the main thread, but any thread may read a placement.
    static std::atomic<uint64_t> last = 0;
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Skeleton::UpdateWorldTransform() {
    Unshare();
    PlaceBones(_placed.empty() ? nullptr : _placed.data(), _channels.data(), _bones.data());
}

void Skeleton::PlaceBones(const uint8_t* const placed, const float* const channels, Bone* const bones) {
    SetPlacement(NewPlacement());
    _leftOut = placed != nullptr;
    // Held apart from the vectors, whose members the writes to bones could otherwise change for all the compiler knows.
    const BoneData* const rests = _data->bones.data();
    BoneTurn* const turns = _turns.data();
    const size_t count = _bones.size();
    // Two loops, as most poses place every bone, and then need not ask of each.
    if (!placed) {
        for (size_t index = 0; index < count; ++index) {
            Place(rests[index], &channels[index * CHANNELS_PER_BONE], bones, index, turns);
        }
        return;
    }
    for (size_t index = 0; index < count; ++index) {
        if (placed[index]) Place(rests[index], &channels[index * CHANNELS_PER_BONE], bones, index, turns);
    }
}

void Skeleton::PlaceLeftOutBones() const {
    if (!_leftOut) return;
    _leftOut = false;
    SetPlacement(NewPlacement());
    for (size_t index = 0; index < _bones.size(); ++index) {
        if (!_placed[index]) {
            Place(_data->bones[index], &_channels[index * CHANNELS_PER_BONE], _bones.data(), index, _turns.data());
        }
    }
}

void Skeleton::PlaceEveryBone() const {
    PlaceLeftOutBones();
    _placed.clear();
}

void Skeleton::PlaceOnlyShownBonesAnd(std::span<const int> bones) {
    for (const int bone : bones) At(_bones, bone);
    PlaceEveryBone();
    _keptBones.assign(bones.begin(), bones.end());
    _placed.assign(_bones.size(), false);
    FindPlacedBones();
}

void Skeleton::RefuseBone(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _bones.size()) throw Error("The skeleton has no bone {0}", index);
    throw Error("Poses leave the bone {0} out", index);
}

void Skeleton::FindPlacedBones() {
    if (_placed.empty()) return;
    std::ranges::fill(_placed, false);
    for (const int slot : _shownSlots) _placed[_data->slots[slot].bone] = true;
    for (const int bone : _keptBones) _placed[bone] = true;
    // Parents and aims come before the bones that need them.
    for (size_t index = _placed.size(); index-- > 0;) {
        if (!_placed[index]) continue;
        const BoneData& rest = _data->bones[index];
        if (rest.parent != NO_INDEX) _placed[rest.parent] = true;
        if (rest.aimAt != NO_INDEX) _placed[rest.aimAt] = true;
    }
}

void Skeleton::Pose(const SkeletonClip& clip, float time) {
    ClearPose();
    AddClip(clip, time, 1);
    UpdateWorldTransform();
}

void Skeleton::Pose(std::span<const ClipSample> samples) {
    const bool mayHaveMoved = _bonesHandedOut || _bonesAwayFromRest;
    const bool shares = SharedPoses::CanShare(samples) && (!mayHaveMoved || StandsAtRest());
    if (shares) {
        if (PoseHold<const SharedPose> pose = _data->_sharedPoses.Find(samples)) {
            SetPlacement(pose->placement);
            _sharedPose = std::move(pose);
            _leftOut = false;
            // Whoever holds one of its bones or slots must see the pose in it.
            if (_bonesHandedOut) {
                CopySharedPose();
            } else if (!_slotColorsAreSet) {
                CopySharedParts();
            }
            return;
        }
    }
    // Channels and bones are all worked out afresh, so nothing of a shared pose need be copied.
    _sharedPose.Reset();
    // Worked out straight into a pose that others will share, which this instance then holds as they will.
    PoseHold<SharedPose> kept;
    if (shares && _data->_sharedPoses.WorthKeeping(samples)) {
        kept = _data->_sharedPoses.Keep(samples, _bones, _channels.size(), _slots.size());
    }
    const std::span<float> channels = kept ? std::span(kept->channels) : std::span(_channels);
    std::ranges::fill(channels, 0.f);
    ResetParts();
    for (const ClipSample& sample : samples) {
        sample.clip->AddPose(sample.time, sample.weight, channels);
        ShowParts(*sample.clip, sample.time, sample.weight);
    }
    if (!kept) return PlaceBones(_placed.empty() ? nullptr : _placed.data(), _channels.data(), _bones.data());

    for (size_t slot = 0; slot < _slots.size(); ++slot) kept->parts[slot] = _slots[slot]._part;
    // Others may read bones that this one leaves out.
    PlaceBones(nullptr, kept->channels.data(), kept->bones.data());
    kept->placement = _placement;
    _sharedPose = std::move(kept);
    // Whoever holds one of its bones must see the pose in it.
    if (_bonesHandedOut) CopySharedPose();
}

bool Skeleton::StandsAtRest() const {
    // By the bits, as a zero of the other sign could place a bone otherwise.
    const auto same = [](float one, float other) {
        return std::bit_cast<uint32_t>(one) == std::bit_cast<uint32_t>(other);
    };
    for (size_t index = 0; index < _bones.size(); ++index) {
        const Vec2 rest = _data->bones[index].position;
        if (!same(_bones[index].position.x, rest.x) || !same(_bones[index].position.y, rest.y)) return false;
    }
    return true;
}

void Skeleton::CopySharedPose() {
    CopySharedParts();
    const PoseHold<const SharedPose> pose = std::move(_sharedPose);
    std::ranges::copy(pose->bones, _bones.begin());
    std::ranges::copy(pose->channels, _channels.begin());
}

void Skeleton::CopySharedParts() {
    // Only clips change parts.
    for (const int slot : _keyedSlots) _slots[slot]._part = _sharedPose->parts[slot];
}

// Inline here, as a shared pose's first drawing asks it of every slot that may show.
[[gnu::always_inline]] std::optional<PosedPicture> Skeleton::PictureAt(int slot) const {
    const Slot& shown = _slots[slot];
    const int part = PartAt(slot);
    if (part == NO_INDEX || _skin->pictures[part] == NO_INDEX) return std::nullopt;
    const Bone& bone = PosedBones()[_data->slots[slot].bone];
    const Color tint = color * shown.color.WithAlpha(shown.color.a * bone.alpha);
    if (tint.a <= 0) return std::nullopt;

    const SkeletonPicture& picture = _data->pictures[_skin->pictures[part]];
    const Vec2 corner = bone.ToWorld(picture.rect.Min());
    const Vec2 across = bone.axisX * picture.rect.width;
    const Vec2 up = bone.axisY * picture.rect.height;
    return PosedPicture{&picture, {corner, corner + up, corner + up + across, corner + across}, tint};
}

Rect Skeleton::Bounds() const {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const int slot : _shownSlots) {
        const std::optional<PosedPicture> posed = PictureAt(slot);
        if (!posed) continue;
        for (const Vec2& corner : posed->corners) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    }
    return min.x <= max.x ? Rect::FromCorners(min, max) : Rect{};
}

void Skeleton::AddToMesh(Mesh& mesh, float scale, const Color& tint) const {
    for (const int slot : _shownSlots) {
        const std::optional<PosedPicture> posed = PictureAt(slot);
        if (!posed) continue;
        const TextureRegion& region = posed->picture->sprite->Region();
        Quad quad = MakeQuad({}, region, posed->color * tint);
        for (size_t i = 0; i < quad.size(); ++i) quad[i].position = Vec3(posed->corners[i] * scale, 0);
        mesh.AddQuad(*region.texture, quad);
    }
}

void Skeleton::Draw(DrawList& list, const Mat4& toWorld, const Look& look) const {
    QuadPen pen(list, toWorld, look);
    if (SharedPose::Shown* shown = SharedShown()) return DrawShown(pen, *shown);
    for (const int slot : _shownSlots) {
        if (const std::optional<PosedPicture> posed = PictureAt(slot)) {
            pen.AddPicture(posed->picture->sprite->Region(), posed->corners, posed->color * COLOR_WHITE);
        }
    }
}

SharedPose::Shown* Skeleton::SharedShown() const {
    if (!_sharedPose || !_slotColorsAreSet) return nullptr;
    // By the bits, as a colour that is not a number equals none.
    const auto bits = std::bit_cast<std::array<uint32_t, 4>>(color);
    if (!_sharedPose->shown)
        _sharedPose->shown = std::make_unique<std::array<SharedPose::Shown, SharedPose::MOST_SHOWN>>();
    const std::span<SharedPose::Shown> filled = std::span(*_sharedPose->shown).first(_sharedPose->shownCount);
    for (SharedPose::Shown& shown : filled) {
        if (shown.skin == _skin && std::bit_cast<std::array<uint32_t, 4>>(shown.color) == bits) return &shown;
    }
    if (filled.size() == SharedPose::MOST_SHOWN) return nullptr;

    SharedPose::Shown& shown = (*_sharedPose->shown)[_sharedPose->shownCount++];
    shown.skin = _skin;
    shown.color = color;
    shown.pictures.clear();  // keeps the memory of an earlier use of the pose
    shown.keptCount = 0;
    for (const int slot : _shownSlots) {
        const std::optional<PosedPicture> posed = PictureAt(slot);
        if (!posed) continue;
        const TextureRegion& region = posed->picture->sprite->Region();
        shown.pictures.push_back(
            {region.texture.get(), region.bottomLeft, region.topRight, posed->corners, posed->color});
    }
    return &shown;
}

}  // namespace hx
