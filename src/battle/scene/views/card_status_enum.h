#pragma once

namespace hx {

/// How a partner's card stands towards the lineup.
enum class CardStatusEnum {
    None,
    Empty,
    Lineup,
    /// It has no HP left.
    ResidualBlood,
};

}  // namespace hx
