#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

/// A layer of the day map, whose children are sprites that drift to the left.
class EventStageLayer : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("scrollSpeed", scrollSpeed); }

    /// Multiplies the speed while `changeSpeed` is set.
    float speedFactor = 2;
    bool changeSpeed = false;

protected:
    void CollectChildren();
    void Drift() const;

    std::vector<Ref<Transform>> objs;
    /// Of the first child, in world units.
    float objectWidth = 0;

private:
    float scrollSpeed = 1;
};

/// An endless strip: a tile that has left the view joins the end of the row.
class EventStageWalkBG final : public EventStageLayer {
    void Start() override { CollectChildren(); }
    void Update() override;
};

/// Props that jump back to the right when they have left the view.
class EventStageWalkObj final : public EventStageLayer {
public:
    void Describe(Fields& fields) override;

    /// The props stand still until then.
    void Init();

private:
    void Update() override;

    /// Half the jump. 0 takes the first prop's width, rounded down.
    float LoopXDistance = 0;
};

}  // namespace hx
