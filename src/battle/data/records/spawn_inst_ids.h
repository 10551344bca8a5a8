#pragma once

#include <cstdint>

namespace hx {

/// The instance id that the spawn system hands to the next entity that it builds. Every fight counts afresh from the
/// first. The world holds the one record.
struct SpawnInstIds {
    static constexpr std::int64_t FIRST_INST_ID = 1000;

    std::int64_t nextInstId = FIRST_INST_ID;
};

}  // namespace hx
