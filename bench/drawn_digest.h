#pragma once

#include "engine/render/draw_list.h"

namespace hx {

/// A fingerprint of what a draw list would put on the screen: its vertices, indices and batches, but not where its
/// textures lie in memory. Two builds that draw alike give the same number, which a benchmark reports as a counter; it
/// fits a counter's double exactly.
double DrawnDigest(const DrawList& list);

}  // namespace hx
