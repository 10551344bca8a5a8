#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

class LineRenderer;

/// Draws a bolt between two objects with the line renderer beside it. Its coarse shape and its fine jitter are each
/// drawn anew on a timer of their own, and the shape swells between two draws.
class ChainLightning final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The shortest segment, in world units.
    float detailLength = 1;
    /// An arc along world x, in place of a line that is split again and again.
    bool useSin = false;
    float BigSizeInterval = 1;
    float BigSizeMaxOffset = 3;
    Vec3 BigSizeRandomOffsetRate{1, 1, 0};
    /// The share of its displacement that a new shape starts with.
    float lerpWeight = 0.5f;
    float SmallSizeInterval = 0.5f;
    float SmallSizeMaxOffset = 0.1f;
    Vec3 SmallSizeRandomOffsetRate{1, 1, 0};
    /// A missing end lies at the origin.
    Ref<Transform> target;
    Ref<Transform> start;
    /// Of both timers.
    float speed = 1;

private:
    struct Point {
        Vec3 standard;
        Vec3 displaced;
    };

    void Awake() override;
    void Update() override;

    float SegmentLength() const;
    void RefreshBigSize();
    void CollectLinePos(Vec3 standard, Vec3 from, Vec3 to, float displacement);
    void CollectLinePosSin(Vec3 from, Vec3 to);
    void RefreshSmallSize();
    void RefreshFinalSize(float weight);

    Ref<LineRenderer> _lineRender;
    std::vector<Point> _shape;
    /// Shorter than the shape when that has grown since the last jitter.
    std::vector<Vec3> _jitter;
    float bigSizeTime = 0;
    float smallSizeTime = 0;
};

}  // namespace hx
