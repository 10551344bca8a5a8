#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

/// Drives properties of its object along curves, once.
class CurveAnimation final : public Behaviour {
public:
    /// The first three are local; the next two are "_MainColor" and "_MainTilling" of the object's renderer, and the
    /// last is the colour of its sprite.
    enum class APPLY_TYPE { NONE, POSITION, ROTATION, SCALE, MATERIAL_COLOR, TEXTUREUV, MESH_COLOR };

    struct CurveInfo {
        void Describe(Fields& fields);

        Vec4 Evaluate(float rate) const;

        bool enabled = true;
        /// Points (rate, share of the way from start to end), by rising rate and joined by straight lines.
        std::vector<Vec2> aniCurve{{0, 0}, {1, 1}};
        APPLY_TYPE applyType = APPLY_TYPE::NONE;
        /// Not 0 for each of the four components that it drives.
        Vec4 applyChannel{1};
        Vec4 startValue{0};
        Vec4 endValue{0};
    };

    void Describe(Fields& fields) override;

    /// Starts again from the beginning.
    void Play();
    bool IsPlaying() const { return _isPlaying; }

    /// Seconds.
    float delayTime = 0;
    float duration = 0;
    std::vector<CurveInfo> curveInfoList;

protected:
    void Start() override { Play(); }
    void Update() override { RunAnimation(); }

private:
    void RunAnimation();
    void Apply(const CurveInfo& curve, float rate);

    bool _isPlaying = false;
    float _lifeTime = 0;
};

}  // namespace hx
