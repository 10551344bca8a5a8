/*
 * Builds bundle paths from a shared format, and decides chances by scaling a draw of the
 * process-wide generator to a fraction.
 */
#include "app/base/util/utils.h"

#include "app/base/game_define.h"
#include "app/base/logging/log_manager.h"
#include "app/base/util/random_x.h"
#include "engine/core/format.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger("Utils");

}  // namespace

std::string Utils::ConcatBundlePath(std::string_view path, std::string_view name, std::string_view ext) {
    return Format(GameDefine::BUNDLE_PATH_FORMAT, path, name, ext);
}

bool Utils::CheckProbability(float probability) {
    const float draw = static_cast<float>(RandomX::Instance().GetRand()) / RandomX::DEF_CONST_M;
    // The comparison is strict, so a probability of 0 never hits. At 0.5 a draw of 16383 hits and
    // 16384 misses.
    const bool isHit = draw < probability;
    if (LOG.IsDebugEnabled()) LOG.DebugFormat("概率判定：概率={0}，随机值={1}，结果={2}", probability, draw, isHit);
    return isHit;
}

}  // namespace hx
