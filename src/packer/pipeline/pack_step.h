#pragma once

#include <string_view>
#include <vector>

#include "packer/pipeline/pack_context.h"

namespace hx {

/// When a step runs. From the second stage on, Package::Default() holds what the earlier stages added.
enum class PackStage {
    /// Turns sources into assets.
    Import,
    /// Makes assets from other assets.
    Derive,
    /// Looks for mistakes across assets, after each has been loaded once.
    Check,
};

/// One job of the packer: an importer, or a check.
struct PackStep {
    using Function = void (*)(PackContext&);

    static bool Register(PackStep step);
    /// By name.
    static std::vector<PackStep> OfStage(PackStage stage);

    PackStage stage;
    std::string_view name;
    Function run;
};

}  // namespace hx

/// REGISTER_PACK_STEP(Import, "templates", ImportTemplates);
#define REGISTER_PACK_STEP(Stage, name, function)                 \
    [[maybe_unused]] static const bool IS_REGISTERED_##function = \
        ::hx::PackStep::Register({::hx::PackStage::Stage, name, function})
