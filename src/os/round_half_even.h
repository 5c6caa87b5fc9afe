// Rounding to the nearest whole number with halves to the even one, as
// the knowledge files and the help file's numbers are read, without the
// maths library: the program links no libm (one shared library less to
// load and to keep resident at every start). It lives here, below the
// help and the knowledge, which both read such numbers.
#pragma once

namespace vx::os {

// For |v| < 2^52, v + 2^52 has no bits left for a fraction, so the sum is
// rounded to a whole number in the default (to nearest, ties to even)
// mode, and taking 2^52 away again is exact. Larger values are whole.
inline double RoundHalfEven(double v) {
  constexpr double kTwoTo52 = 4503599627370496.0;
  const double magnitude = __builtin_fabs(v);
  if (!(magnitude < kTwoTo52)) return v;  // already whole, or NaN
  return __builtin_copysign((magnitude + kTwoTo52) - kTwoTo52, v);
}

}  // namespace vx::os
