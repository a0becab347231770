#include "mpfr_reference.h"

#include <mpfr.h>

namespace plyrupt {

namespace {

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The exponent range of single precision in MPFR's terms (significands in
// [1/2, 1)): the least subnormal is 2^-149 = 1/2·2^-148, and FLT_MAX lies
// below 2^128. Set for one computation and restored after it, so callers
// elsewhere in the thread keep MPFR's defaults.
class FloatRange {
 public:
  FloatRange() : old_min_(mpfr_get_emin()), old_max_(mpfr_get_emax()) {
    mpfr_set_emin(-148);
    mpfr_set_emax(128);
  }
  ~FloatRange() {
    mpfr_set_emin(old_min_);
    mpfr_set_emax(old_max_);
  }
  FloatRange(const FloatRange&) = delete;
  FloatRange& operator=(const FloatRange&) = delete;

 private:
  mpfr_exp_t old_min_;
  mpfr_exp_t old_max_;
};

// One rounding of the exact value to 24 bits in the float exponent range,
// then to the subnormal grid where the result is that small.
float rounded(MpfrFunction function, float x) {
  const FloatRange range;
  mpfr_t in;
  mpfr_t out;
  mpfr_init2(in, 24);
  mpfr_init2(out, 24);
  mpfr_set_flt(in, x, MPFR_RNDN);
  int inexact = function(out, in, MPFR_RNDN);
  inexact = mpfr_check_range(out, inexact, MPFR_RNDN);
  mpfr_subnormalize(out, inexact, MPFR_RNDN);
  const float result = mpfr_get_flt(out, MPFR_RNDN);
  mpfr_clear(in);
  mpfr_clear(out);
  return result;
}

float to_float(mpfr_ptr value, int inexact) {
  inexact = mpfr_check_range(value, inexact, MPFR_RNDN);
  mpfr_subnormalize(value, inexact, MPFR_RNDN);
  return mpfr_get_flt(value, MPFR_RNDN);
}

double relative_error(MpfrFunction function, float x, double approx) {
  mpfr_t in;
  mpfr_t exact;
  mpfr_t difference;
  mpfr_init2(in, 24);
  mpfr_init2(exact, 160);
  mpfr_init2(difference, 160);
  mpfr_set_flt(in, x, MPFR_RNDN);
  function(exact, in, MPFR_RNDN);
  mpfr_sub_d(difference, exact, approx, MPFR_RNDN);  // exact to 2^-160 relative
  mpfr_div(difference, difference, exact, MPFR_RNDN);
  mpfr_abs(difference, difference, MPFR_RNDN);
  const double error = mpfr_get_d(difference, MPFR_RNDU);
  mpfr_clear(in);
  mpfr_clear(exact);
  mpfr_clear(difference);
  return error;
}

}  // namespace

float mpfr_sine(float x) { return rounded(mpfr_sin, x); }
float mpfr_cosine(float x) { return rounded(mpfr_cos, x); }

MpfrSineCosine mpfr_sine_cosine(float x) {
  const FloatRange range;
  mpfr_t in;
  mpfr_t sine;
  mpfr_t cosine;
  mpfr_init2(in, 24);
  mpfr_init2(sine, 24);
  mpfr_init2(cosine, 24);
  mpfr_set_flt(in, x, MPFR_RNDN);
  // The two ternary values, sine's in the low two bits, cosine's above.
  const int both = mpfr_sin_cos(sine, cosine, in, MPFR_RNDN);
  const int sine_inexact = (both & 3) == 0 ? 0 : (both & 3) == 1 ? 1 : -1;
  const int cosine_inexact = ((both >> 2) & 3) == 0 ? 0 : ((both >> 2) & 3) == 1 ? 1 : -1;
  const MpfrSineCosine result{to_float(sine, sine_inexact), to_float(cosine, cosine_inexact)};
  mpfr_clear(in);
  mpfr_clear(sine);
  mpfr_clear(cosine);
  return result;
}

double mpfr_sine_relative_error(float x, double approx) {
  return relative_error(mpfr_sin, x, approx);
}
double mpfr_cosine_relative_error(float x, double approx) {
  return relative_error(mpfr_cos, x, approx);
}

}  // namespace plyrupt
