/*
 * Scrolls rows of sprites to the left and brings back on the right those that have left the view.
 * Both components drift the same way over the children collected at the start, and differ in the
 * return: the strip lines a tile up with its neighbour, while a prop jumps a fixed distance.
 */
#include "player/day_map/event_stage_scenery.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"

namespace hx {
namespace {

float WidthOf(const Transform& sprite) {
    const Rect bounds = sprite.GetObject().GetComponent<SpriteRenderer>()->LocalBounds().value_or(Rect{});
    // The absolute value keeps the width of a mirrored sprite positive.
    return bounds.width * std::abs(sprite.LossyScale().x);
}

float LeftEdgeOfView() { return Camera::Main()->ViewportToWorldPoint(VEC_ZERO).x; }

void Shift(Transform& sprite, float distance) { sprite.SetPosition(sprite.Position() + VEC_RIGHT * distance); }

}  // namespace

REGISTER_COMPONENT(EventStageWalkBG);
REGISTER_COMPONENT(EventStageWalkObj);

void EventStageLayer::CollectChildren() {
    objs = GetTransform().Children();
    objectWidth = WidthOf(GetTransform().GetChild(0));
}

void EventStageLayer::Drift() const {
    const float step = scrollSpeed * Time::Delta() * (changeSpeed ? speedFactor : 1);
    for (const Ref<Transform>& sprite : objs) Shift(*sprite, -step);
}

void EventStageWalkBG::Update() {
    Drift();
    for (size_t i = 0; i < objs.size(); ++i) {
        Transform& tile = *objs[i];
        // A whole width of slack suits a pivot anywhere within the tile.
        if (tile.Position().x >= LeftEdgeOfView() - WidthOf(tile)) continue;
        const Transform& previous = *objs[(i + objs.size() - 1) % objs.size()];
        // Measuring from the neighbour keeps gaps from adding up over time. Tiles 10 wide at -20,
        // -10 and 0 send the first to 10. This needs children listed from left to right and of
        // equal width.
        Shift(tile, previous.Position().x + objectWidth - tile.Position().x);
    }
}

void EventStageWalkObj::Describe(Fields& fields) {
    EventStageLayer::Describe(fields);
    fields("LoopXDistance", LoopXDistance);
}

void EventStageWalkObj::Init() {
    CollectChildren();
    if (LoopXDistance == 0) LoopXDistance = std::floor(objectWidth);
}

void EventStageWalkObj::Update() {
    Drift();
    for (const Ref<Transform>& prop : objs) {
        if (prop->Position().x + objectWidth / 2 < LeftEdgeOfView()) Shift(*prop, 2 * LoopXDistance);
    }
}

}  // namespace hx
