#pragma once

namespace hx {

/// The weather of a journey.
enum class WeatherType { Sunny, Rainy, Hot, Snowy, Windy, END };

}  // namespace hx
