/*
 * Advances the clocks by one frame: 0.5 real seconds at scale 2 add 0.2 to now, 0.5 to realNow.
 */
#include "engine/scene/time.h"

#include "engine/core/math.h"

namespace hx {

Time::Clocks Time::_clocks;

void Time::Advance(float realSeconds) {
    _clocks.unscaledDelta = Clamp(realSeconds, 0.f, MAX_DELTA);
    _clocks.frameScale = _clocks.scale;
    _clocks.now += Delta();
    _clocks.realNow += realSeconds;
    ++_clocks.frame;
}

}  // namespace hx
