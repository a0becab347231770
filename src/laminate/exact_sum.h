// The correctly rounded sum of many doubles: the value nearest to their exact
// sum (ties to even), whatever their order. The laminate's A, B and D and the
// z of its interfaces are such sums, so terms that cancel in exact arithmetic
// (the +θ and -θ plies of a balanced laminate, the mirrored plies of a
// symmetric one) cancel exactly.
#pragma once

#include <span>
#include <vector>

namespace plyrupt {

// A running exact sum: the values added so far held as a list of doubles
// whose sum is exact, no two of which overlap in their bits.
class ExactSum {
 public:
  void add(double value);
  // Adds every part of `other`, times `factor` (a power of two, so that each
  // product is exact; -1 subtracts).
  void add_scaled(const ExactSum& other, double factor);
  // The double nearest to the exact sum, ties to even; an exact zero is +0.
  // Where a value added was infinite or NaN, the plain sum of those; where a
  // partial sum went beyond the range of a double, infinity of its sign.
  double rounded() const;

 private:
  std::vector<double> parts_;  // increasing in magnitude
  double special_ = 0.0;       // the plain sum of the infinities and NaNs added
};

// The correctly rounded sum of `values` (+0 when it is zero).
double exact_sum(std::span<const double> values);

}  // namespace plyrupt
