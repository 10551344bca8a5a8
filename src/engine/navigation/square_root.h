#pragma once

#include <cmath>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace hx {

/// The same correctly rounded root as the library's, but without its report of a negative argument, for which the
/// compiler must keep a call ready that makes the loops around it hold their values in memory.
inline float SquareRoot(float value) {
#if defined(__SSE__)
    return _mm_cvtss_f32(_mm_sqrt_ss(_mm_set_ss(value)));
#else
    return std::sqrt(value);
#endif
}

}  // namespace hx
