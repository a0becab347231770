#include "laminate/exact_sum.h"

#include <cmath>
#include <utility>

#include "laminate/double_double.h"

namespace plyrupt {

// Each new value is added to every part from the smallest up; what each
// addition loses to rounding is exact (two-sum) and stays in the list, so the
// list always sums exactly to the values added.
void ExactSum::add(double value) {
  if (!std::isfinite(value)) {
    special_ += value;
    return;
  }
  double x = value;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    double y = parts_[i];
    if (std::abs(x) < std::abs(y)) std::swap(x, y);
    const DoubleDouble s = fast_two_sum(x, y);
    if (!std::isfinite(s.hi)) {  // beyond the range of a double: the sum is ±inf
      special_ += s.hi;
      return;
    }
    if (s.lo != 0.0) parts_[kept++] = s.lo;
    x = s.hi;
  }
  parts_.resize(kept);
  parts_.push_back(x);
}

void ExactSum::add_scaled(const ExactSum& other, double factor) {
  for (double part : other.parts_) add(part * factor);
  special_ += other.special_ * factor;
}

// The parts are added from the largest down until one addition rounds. Its
// result is the nearest double unless the rounding was a tie (the lost part
// exactly half an ulp) and the parts still below push the exact sum past the
// tie: then the neighbour on that side is the nearest.
double ExactSum::rounded() const {
  if (special_ != 0.0) return special_;
  std::size_t n = parts_.size();
  if (n == 0) return 0.0;
  double hi = parts_[--n];
  double lo = 0.0;
  while (n > 0) {
    const DoubleDouble s = fast_two_sum(hi, parts_[--n]);
    hi = s.hi;
    lo = s.lo;
    if (lo != 0.0) break;
  }
  if (n > 0 && ((lo < 0.0 && parts_[n - 1] < 0.0) || (lo > 0.0 && parts_[n - 1] > 0.0))) {
    const double twice = lo * 2.0;
    const double moved = hi + twice;
    if (moved - hi == twice) hi = moved;
  }
  return hi + 0.0;  // -0 becomes +0
}

double exact_sum(std::span<const double> values) {
  ExactSum sum;
  for (double value : values) sum.add(value);
  return sum.rounded();
}

}  // namespace plyrupt
