#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class Button;
class Image;

/// The icon of the journey's weather. The tutorial has no weather, and hides it.
class WeatherWidget final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Opens the description, but only before or during the fight.
    void OnClickIcon();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool canClickIcon = false;
    Ref<Image> imageIcon;
    Ref<Button> buttonIcon;
};

}  // namespace hx
