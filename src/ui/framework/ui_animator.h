#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace hx {

class AnimationTrack;
class Timeline;

/// A view's timelines, by the names of their objects, whatever the case. It sits on a direct child of the view, with
/// the timelines on or below it. A name that it lacks is no error: nothing plays, and the length is 0.
class UIAnimator final : public Behaviour {
public:
    /// Tracks of this name are bound to the view's own object, so that ready-made animations fit any view.
    static constexpr std::string_view VIEW_TRACK = "View";

    /// Gathers the timelines, once. Throws when two share a name.
    void Init();

    /// Plays from the start, and returns the length in seconds.
    float Play(std::string_view animName);
    /// These pose without playing.
    void SampleStart(std::string_view animName) { Sample(animName, 0); }
    void SampleEnd(std::string_view animName) { Sample(animName, GetLength(animName)); }
    void Sample(std::string_view animName, float time);
    float GetLength(std::string_view animName);

    /// These two find nothing before Init.
    bool Has(std::string_view animName) const;
    Ref<Timeline> TryGetDirector(std::string_view animName) const;

    /// Null when the timeline has no track of that name.
    static AnimationTrack* GetAnimTrack(Timeline& director, std::string_view name);
    /// Makes the track of that name, if there is one, animate the object.
    static void SetBindingObject(Timeline& director, std::string_view bindingName, Ref<GameObject> target);

private:
    void CheckInited();
    void Gather(const Transform& node);

    std::map<std::string, Ref<Timeline>> _directors;
    bool _inited = false;
};

}  // namespace hx
