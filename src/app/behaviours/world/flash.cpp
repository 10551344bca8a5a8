/*
 * Rebuilds the line's points each time `delay` has run out: the start, the randomly displaced
 * kinks and the exact end.
 */
#include "app/behaviours/world/flash.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

namespace hx {
namespace {

constexpr int END_POINTS = 2;
constexpr float SIDEWAYS_JITTER = 0.25f;

}  // namespace

REGISTER_COMPONENT(Flash);

void Flash::Describe(Fields& fields) {
    fields("startPos", startPos)("endPos", endPos)("pointNumber", pointNumber)("offset", offset)("delay", delay);
}

void Flash::Start() {
    _line = GetComponent<LineRenderer>();
    // The clamp keeps a negative `pointNumber` from taking away the two ends.
    _line->positions.resize(std::max(pointNumber, 0) + END_POINTS);
}

void Flash::Update() {
    _timer += Time::Delta();
    if (_timer <= delay) return;
    Redraw();
    _timer = 0;
}

void Flash::Redraw() {
    // Only the object's position is added, so its rotation and scale do not affect the bolt.
    const Vec3 start = GetTransform().Position() + startPos;
    const Vec3 span = endPos - startPos;
    // Discards the previous bolt's points.
    _line->positions = {start};
    for (int kink = 1; kink <= pointNumber; ++kink) {
        const float along = static_cast<float>(kink) / static_cast<float>(pointNumber + END_POINTS);
        const float sideways = (Random::Looks().Value() - 1) * SIDEWAYS_JITTER;
        // Subtracting a half centres the band on the straight line: an `offset` of 1 allows half a
        // unit up or down.
        const float upwards = (Random::Looks().Value() - 0.5f) * offset;
        _line->positions.push_back(start + span * along + Vec3(sideways, upwards, 0));
    }
    _line->positions.push_back(start + span);
}

}  // namespace hx
