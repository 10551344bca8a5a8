/*
 * Makes the skeleton on demand from the described data, skin and clip, and moves its tracks on by
 * the frame's time.
 */
#include "engine/animation/skeleton/skeleton_player.h"

#include "engine/core/fields.h"
#include "engine/scene/time.h"

namespace hx {

void SkeletonPlayer::SetData(AssetPtr<SkeletonData> data) {
    _data = std::move(data);
    _initialSkin = SkeletonData::DEFAULT_SKIN;
    // The old clip's name need not exist in the new figure, and `Play` throws for an unknown one.
    _initialClip.clear();
    Initialize(true);
    OnDataChanged();
}

void SkeletonPlayer::Initialize(bool overwrite) {
    if (_skeleton && !overwrite) return;
    // Comes before the check for data, so that without any the tracks hold no clips of the former
    // figure.
    _tracks.Reset(_data);
    _skeleton.reset();
    if (!_data) return;

    _skeleton.emplace(_data);
    _skeleton->TellPlacementTo(_notice.Get());
    _skeleton->SetSkin(_initialSkin);
    if (!_initialClip.empty()) _tracks.Play(0, _initialClip, _loopInitialClip);
}

Skeleton& SkeletonPlayer::MakeSkeleton() {
    Initialize(false);
    if (!_skeleton) throw Error("No skeleton data is set");
    _tracks.Apply(*_skeleton);
    return *_skeleton;
}

void SkeletonPlayer::DescribeSkeleton(Fields& fields) {
    fields("skeleton", _data)("skin", _initialSkin)("clip", _initialClip)("loop", _loopInitialClip);
    fields("timeScale", timeScale);
    OnDataChanged();
}

void SkeletonPlayer::Tick() {
    if (!_isDriven && !frozen) Tracks().Advance(Time::Delta() * Pace::Apply(pace, timeScale));
}

}  // namespace hx
