// Error-free transformations of doubles and the few double-double operations
// built on them: a sum or product as an unevaluated pair hi + lo that holds
// it exactly (or, for the double-double operations, to about 2^-104). They
// rely on round-to-nearest and on no fused multiply-add (-ffp-contract=off).
#pragma once

namespace plyrupt {

// hi + lo, with hi the double nearest to the value and |lo| at most half an
// ulp of hi.
struct DoubleDouble {
  double hi;
  double lo;
};

// a + b exactly, for any finite a and b whose sum does not overflow.
inline DoubleDouble two_sum(double a, double b) {
  const double s = a + b;
  const double b_part = s - a;
  const double a_part = s - b_part;
  return {s, (a - a_part) + (b - b_part)};
}

// a + b exactly, when |a| >= |b| (or a is zero).
inline DoubleDouble fast_two_sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a·b exactly (Dekker's product with Veltkamp's split into halves of 26 and
// 27 bits), when neither the product nor the halves' products overflow or
// fall below the normal range: |a|, |b| and |a·b| between 2^-450 and 2^450
// are always safe.
inline DoubleDouble two_product(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double a_scaled = kSplitter * a;
  const double a_high = a_scaled - (a_scaled - a);
  const double a_low = a - a_high;
  const double b_scaled = kSplitter * b;
  const double b_high = b_scaled - (b_scaled - b);
  const double b_low = b - b_high;
  const double p = a * b;
  const double error = ((a_high * b_high - p) + a_high * b_low + a_low * b_high) + a_low * b_low;
  return {p, error};
}

// x + y with a relative error near 2^-104 when the sum does not cancel most
// of x or y.
inline DoubleDouble add(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble s = two_sum(x.hi, y.hi);
  return fast_two_sum(s.hi, s.lo + (x.lo + y.lo));
}

// x·y with a relative error near 2^-104.
inline DoubleDouble multiply(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble p = two_product(x.hi, y.hi);
  return fast_two_sum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

}  // namespace plyrupt
