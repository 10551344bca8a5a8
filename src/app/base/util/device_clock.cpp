#include "app/base/util/device_clock.h"

#include "engine/platform/platform.h"
#include "engine/scene/engine.h"

namespace hx {

DateTime DeviceLocalNow() {
    // Tools log without an engine, and so without a platform to tell them the zone.
    if (!Engine::Exists()) return std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
    const Platform& platform = Engine::Current().GetPlatform();
    return platform.UtcNow() + platform.UtcOffset();
}

}  // namespace hx
