#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class Text;

/// Shows the frame rate in a label, twice a second.
class FPSText final : public Behaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override { GetObject().SetActive(_showFPS); }
    void Update() override;

private:
    static constexpr float REFRESH_SECONDS = 0.5f;

    Ref<Text> _txtFPS;
    bool _showFPS = true;
    int _count = 0;
    float _deltaTime = 0;
};

}  // namespace hx
