#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class Scene;
class Text;

/// A developer's button for the tutorial. It hides when it wakes and whenever the home scene loads.
class TutorialDebugButton : public Behaviour {
public:
    void Describe(Fields& fields) override;

    virtual void OnClick() = 0;

private:
    void Awake() override;
    void OnSceneLoaded(Scene& scene);
};

/// Turns the tutorial's switch on and off.
class TutorialSwitchButton final : public TutorialDebugButton {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Refresh() const;

    Ref<Text> text;
};

/// Starts the formation lessons.
class TutorialStartButton final : public TutorialDebugButton {
public:
    void OnClick() override;
};

}  // namespace hx
