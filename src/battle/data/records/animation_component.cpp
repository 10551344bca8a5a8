/*
 * Keeps which clip a unit plays, the clocks that run with it and the clip lengths that its skin
 * shares with other units. Lengths are worked out once per skin and cached in the asset; a record
 * without them behaves as if its body had no clips. A request by name or by UnitClip ends in
 * ChangeTo when the clip differs, and that only marks the change for the animator to learn later.
 * The two hurt methods cross-fade on the animator at once and leave currentName alone, so the
 * interrupted clip can be resumed.
 */
#include "battle/data/records/animation_component.h"

#include <mutex>
#include <set>

#include "battle/data/records/animation_state_object.h"
#include "engine/animation/skeleton/animator.h"

namespace hx {

namespace {

/// A corpse lies still for this long before its death counts as played.
constexpr float DEATH_LINGER_SECONDS = 0.5f;

CountedClipLengths Count(const InnerDictionaryWrapper& skin) {
    CountedClipLengths counted;
    for (const auto& [name, length] : skin.innerDictionary) {
        // A clip counts as over a frame early, so that a looping one never shows its first frame again.
        const float shortened = length - AnimationComponent::ONE_FRAME_TIME;
        // A 0.5 s clip counts as about 0.483 s, and one shorter than a frame as 0, while a Before
        // clip keeps its full length.
        counted.byName[name] = name.ends_with(AnimationName::Before) ? length : std::max(0.f, shortened);
        if (name == AnimationName::HURT) counted.hurt = shortened;
        // A 1 s death clip gives about 1.483 s here, but about 0.983 s in byName, which leaves the
        // linger out.
        if (name == AnimationName::DIE) counted.death = shortened + DEATH_LINGER_SECONDS;
        if (name == AnimationName::DISAPPEAR) counted.disappear = shortened;
    }
    return counted;
}

/// Never destroyed, as the names may still be read while the program's statics end.
struct HeldNames {
    std::mutex mutex;
    std::set<std::string, std::less<>> names;
};

HeldNames& Held() {
    static auto* held = new HeldNames;
    return *held;
}

}  // namespace

static_assert(sizeof(AnimationComponent) <= 64, "the unit animation walk reads the whole record every frame");

const std::string ClipName::EMPTY;

ClipName::ClipName(std::string_view name) {
    if (name.empty()) return;
    HeldNames& held = Held();
    const std::scoped_lock lock(held.mutex);  // a name is a plain value, which any thread may make
    auto found = held.names.find(name);
    if (found == held.names.end()) found = held.names.emplace(name).first;
    // Set nodes never move and no name is erased, so the pointer stays good once the lock is
    // released and reading needs no lock.
    _name = &*found;
}

void AnimationComponent::LoadAnimationLength(const AnimationStateObject& animationStateObject, std::string_view skin) {
    const auto found = animationStateObject.animationLengthInfos.find(skin);
    if (found == animationStateObject.animationLengthInfos.end()) {
        throw Error("找不到对应皮肤的动画长度文件, skin:{0}", skin);
    }
    const InnerDictionaryWrapper& lengths = found->second;
    if (!lengths.counted) lengths.counted = std::make_shared<const CountedClipLengths>(Count(lengths));
    // The record shares ownership, so its lengths outlive a Clear of the asset.
    animationLength = lengths.counted;
}

const std::map<std::string, float, std::less<>>& AnimationComponent::ClipLengths() const {
    // Lets a reference be returned before the lengths are loaded: HasAnimation then answers false
    // and GetAnimationLength throws.
    static const std::map<std::string, float, std::less<>> none;
    return animationLength ? animationLength->byName : none;
}

// With 0, IsHurtPlayFinish is true at once for a skin without the clip.
float AnimationComponent::hurtTimeLength() const { return animationLength ? animationLength->hurt.value_or(0) : 0; }

float AnimationComponent::deathTimeLength() const { return animationLength ? animationLength->death.value_or(0) : 0; }

float AnimationComponent::disappearTimeLength() const {
    return animationLength ? animationLength->disappear.value_or(0) : 0;
}

float AnimationComponent::GetAnimationLength(std::string_view name) const {
    const auto& lengths = ClipLengths();
    const auto found = lengths.find(name);
    if (found == lengths.end()) throw Error("GetAnimationLength 找不到这个动画名字:{0}", name);
    return found->second;
}

void AnimationComponent::PlayAnimation(std::string_view name, bool breakHurt, float speed) {
    animationSpeed = speed;
    if (name == currentName) return;
    ChangeTo(name, breakHurt);
    // Makes IsCurrent compare names from here on, so a state's clip that was asked for by name is
    // still recognised.
    currentClip = UnitClip::Unknown;
}

std::string_view AnimationComponent::NameOf(UnitClip clip) {
    switch (clip) {
        case UnitClip::Idle: return AnimationName::IDLE;
        case UnitClip::Walk: return AnimationName::WALK;
        case UnitClip::Die: return AnimationName::DIE;
        case UnitClip::Disappear: return AnimationName::DISAPPEAR;
        case UnitClip::Born: return AnimationName::BORN;
        case UnitClip::Rescue: return AnimationName::RESCUE;
        case UnitClip::Unknown: break;
    }
    throw Error("No clip is named for {0}", static_cast<int>(clip));
}

void AnimationComponent::ChangeToClip(UnitClip clip, bool breakHurt) {
    const std::string_view name = NameOf(clip);
    // Set as a name, the clip may be this one all the same.
    if (currentClip != UnitClip::Unknown || name != currentName) ChangeTo(name, breakHurt);
    // Recorded even when the name already matched, so that the next request for this clip compares
    // only numbers.
    currentClip = clip;
}

void AnimationComponent::ChangeTo(std::string_view name, bool breakHurt) {
    // Has to come before currentName is overwritten, since the blend depends on the clip being
    // left as well as the new one.
    crossTime = IsNeedCrossTime(name) ? COMMON_CROSS_TIME : 0;
    currentName = name;
    changeAnimationThisFrame = true;
    time = 0;
    if (breakHurt) isPlayingHurt = false;
}

bool AnimationComponent::IsNeedCrossTime(std::string_view name) const {
    const auto goes = [&](std::string_view from, std::string_view to) {
        // Only endings count: Before to Judge and Judge to After cut straight over, while Before
        // to After still blends for 0.03 s.
        return currentName.View().ends_with(from) && name.ends_with(to);
    };
    return !goes(AnimationName::Before, AnimationName::Judge) && !goes(AnimationName::Judge, AnimationName::After);
}

void AnimationComponent::TryPlayHurt(Animator& animator) {
    const bool isWalking = IsCurrent(UnitClip::Walk);
    if (!isWalking && !IsCurrent(UnitClip::Idle)) return;
    // While the hurt plays, UpdateTime advances this clock and the interrupted clip's time stands
    // still.
    hurtTime = 0;
    isPlayingHurt = true;
    animationSpeed = 1;
    // Either clip is timed by the length of HURT, the one that IsHurtPlayFinish asks for.
    const bool flinchesOnTheMove = isWalking && HasAnimation(AnimationName::HURT_WALK);
    animator.CrossFade(flinchesOnTheMove ? AnimationName::HURT_WALK : AnimationName::HURT, COMMON_CROSS_TIME);
}

void AnimationComponent::StopPlayHurtAndResume(Animator& animator) {
    isPlayingHurt = false;
    hurtTime = 0;
    time = 0;
    animationSpeed = 1;
    // If a request with breakHurt false changed the clip during the hurt, the newer clip is the
    // one resumed.
    animator.CrossFade(currentName, COMMON_CROSS_TIME);
}

}  // namespace hx
