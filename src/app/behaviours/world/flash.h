#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class LineRenderer;

/// Keeps redrawing the line on its object as a bolt of lightning.
class Flash final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Both ends are relative to the object's position.
    Vec3 startPos{1, 0, 0};
    Vec3 endPos{-1, 0, 0};
    /// The number of kinks.
    int pointNumber = 5;
    /// The height of the band in which they lie.
    float offset = 1;
    /// Seconds between two bolts.
    float delay = 1;

protected:
    void Start() override;
    void Update() override;

private:
    void Redraw();

    Ref<LineRenderer> _line;
    float _timer = 0;
};

}  // namespace hx
