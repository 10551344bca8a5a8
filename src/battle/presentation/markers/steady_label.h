#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

class Camera;

class WorldText;

/// A label of the world that floating numbers make room for, such as a captive's call or a level-up's gain. It counts
/// while its label is shown, and while the label is expected to show soon.
class SteadyLabel final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Where those that count lie on the screen, at their full size.
    static std::vector<Rect> Footprints(const Camera& camera);

    void SetExpected(bool isExpected) { _isExpected = isExpected; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<WorldText> _label;
    bool _isExpected = false;
};

}  // namespace hx
