#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

class Animator;

/// The party on the day map: the hero leads, and the lineup's partners follow by group.
class EventStageWalkPeople final : public Behaviour {
public:
    /// The hero's role for the worn weapon.
    static int GetHeroId();
    /// Lower numbers walk further ahead.
    static int GetGroupId(int configId);

    /// Builds the figures, one after another.
    Task<> Init();
    void Clear();
    void ReGenerate();

    void ResetPosition() const;
    /// Takes every figure one view's width to the right.
    void RunForward(float duration) const;
    void SetAnimator(std::string_view name) const;

private:
    Vec3 StartPlace(size_t index, size_t count) const;

    std::vector<Ref<Transform>> _objects;
    std::vector<Ref<Animator>> _animator;
    /// The view's bottom left corner and its width, in the world.
    Vec3 viewportOriPos{0};
    float screenWidth = 0;
    /// Counts the clearings, so that a build which one of them overtook can stop.
    int _generation = 0;
};

}  // namespace hx
