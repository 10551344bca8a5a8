#pragma once

#include <optional>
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

    /// Where those that count lie on the screen, at their full size, over the whole of their way; with a filter, only
    /// those that it keeps.
    static std::vector<Rect> Footprints(const Camera& camera, bool (*keeps)(const SteadyLabel&) = nullptr);

    void SetExpected(bool isExpected) { _isExpected = isExpected; }

private:
    void OnEnable() override;
    void OnDisable() override;
    std::optional<Rect> Footprint(const Camera& camera) const;

    Ref<WorldText> _label;
    /// How far below and above its place the label moves while it shows, in world units.
    Vec2 _reach{0};
    bool _isExpected = false;
};

}  // namespace hx
