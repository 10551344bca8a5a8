#pragma once

#include <vector>

#include "app/scenes/scene_base.h"

namespace hx {

class EventStageWalkObj;
class EventStageWalkPeople;

/// The controller of the day-map scene, in which the party walks through a landscape that scrolls by.
class EventStageScene final : public SceneBase {
public:
    /// From 0 for a screen of up to 1080 pixels to 1 for one of 1669 or more.
    static float Tallness(float screenHeight);

    void Describe(Fields& fields) override;

private:
    Task<> OnStart() override;
    Task<> LoadSceneUI();
    void OnScenePrepared();

    /// The props rush by, and go back to their own speed.
    void StopAll();
    void StartAll();
    void PeopleRun();

    Ref<EventStageWalkPeople> people;
    /// The foregrounds of short and of tall screens.
    Ref<GameObject> smallGrass;
    Ref<GameObject> bigGrass;
    /// Seconds of the party's run into a day.
    int moveDuation = 5;
    float sceneSpeedAfterClick = 5;
    /// The rows of props among its direct children.
    std::vector<Ref<EventStageWalkObj>> _objs;
};

}  // namespace hx
