#pragma once

#include <vector>

#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Image;
class RectTransform;
class Text;

/// Shows the power that the hero's skills cost, with a divider between each two points.
class BattlePowerBar final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The fight whose bar it shows; it draws nothing before.
    void SetWorld(World& world);

    void SetPowerCount(int powerCount);
    /// Marks what the skill that is being aimed will cost.
    void SetWantTriggerSkillPower(int power);
    void HideWantSkillPower();
    /// Draws the eye to the number, because a skill was refused.
    void OnSkillClickFail();

private:
    void Awake() override;
    void Update() override;

    Ref<RectTransform> splitLineParent;
    Ref<GameObject> splitLineObj;
    Ref<Image> imageBar;
    Ref<RectTransform> intEnergyBar;
    Ref<Text> textEnergy;
    Ref<Text> textMaxEnergy;

    std::vector<Ref<GameObject>> splitLines;
    int lastIntPower = -1;
    WorldRef _world;
};

}  // namespace hx
