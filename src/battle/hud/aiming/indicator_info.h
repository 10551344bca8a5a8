#pragma once

#include "battle/flow/commands/input_system.h"

namespace hx {

struct SkillTemplateData;

/// Works out from a skill's targeting and its clips with what shape, of what size, it is aimed. A later clip overrules
/// an earlier one. Throws for a skill that no shape can show.
IndicatorInfo ResolveIndicatorInfo(const SkillTemplateData& skill);

}  // namespace hx
