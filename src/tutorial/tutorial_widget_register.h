#pragma once

#include <map>
#include <string>

#include "engine/scene/behaviour.h"

namespace hx {

class RectTransform;

/// Lends a screen's widgets to the tutorial for as long as the screen exists. The keys are `TutorialStepWidget`'s.
class TutorialWidgetRegister final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    std::map<std::string, Ref<RectTransform>> targets;

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hx
