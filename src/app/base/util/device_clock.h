#pragma once

#include "engine/core/date_time.h"

namespace hx {

/// The time on the device's own clock, in its own zone. Rules use `TimeUtils`, which the player cannot set.
DateTime DeviceLocalNow();

}  // namespace hx
