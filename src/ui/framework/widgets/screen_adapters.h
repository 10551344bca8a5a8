#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Scales its object, each time it is enabled, so that a picture of a given size just covers the screen.
class ScreenCover : public Behaviour {
public:
    static constexpr Vec2 DesignResolution{1080, 2160};

    void Describe(Fields& fields) override;

    void Adpate();
    /// Empty when the flag for a screen of that shape is off.
    std::optional<float> ScaleFor(Vec2 screen) const;

    bool scaleWhenMoreWidth = true;
    bool scaleWhenMoreHeight = true;

protected:
    explicit ScreenCover(Vec2 pictureSize) : _pictureSize(pictureSize) {}
    void OnEnable() override { Adpate(); }

private:
    Vec2 _pictureSize;
};

/// For a picture of the design's size.
class UIAdapater final : public ScreenCover {
public:
    /// Width over height of the design's screen.
    static constexpr float ScreenRateStandard = DesignResolution.x / DesignResolution.y;

    UIAdapater() : ScreenCover(DesignResolution) {}
};

/// For a background, which is drawn larger than the design on every side.
class UIFullAdapter final : public ScreenCover {
public:
    static constexpr Vec2 BackgroundResolution{1668, 2688};

    UIFullAdapter() : ScreenCover(BackgroundResolution) {}
};

}  // namespace hx
