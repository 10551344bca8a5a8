/*
 * Collects the pack steps as they register during static initialisation, and hands out those of
 * one stage in order of name.
 */
#include "packer/pipeline/pack_step.h"

#include <algorithm>

namespace hx {
namespace {

std::vector<PackStep>& Registered() {
    // Created on first use, so it exists whichever file's steps register first.
    static std::vector<PackStep> steps;
    return steps;
}

}  // namespace

bool PackStep::Register(PackStep step) {
    Registered().push_back(step);
    return true;
}

std::vector<PackStep> PackStep::OfStage(PackStage stage) {
    std::vector<PackStep> steps = Registered();
    std::erase_if(steps, [stage](const PackStep& step) { return step.stage != stage; });
    std::ranges::sort(steps, {}, &PackStep::name);
    return steps;
}

}  // namespace hx
