// The values the criteria work on: a plane stress state, the five strengths
// of the material in its fibre axes, and the failure pair a criterion returns.
// All single precision.
#pragma once

namespace plyrupt {

// In the loading axes: SIGxx, SIGyy, TAUxy; in the fibre axes: SIG11, SIG22,
// TAU12. The third component is the shear stress itself, never doubled.
struct StressState {
  float normal1;
  float normal2;
  float shear;
};

// Compression strengths are positive magnitudes, like the others.
struct StrengthSet {
  float sig11_plus;   // SIG11(+): tension along the fibres
  float sig11_minus;  // SIG11(-): compression along the fibres
  float sig22_plus;   // SIG22(+): tension across the fibres
  float sig22_minus;  // SIG22(-): compression across the fibres
  float tau12;        // TAU12: in-plane shear
};

// F+ is the factor on the stress state d at failure, F- the factor on -d.
// Both are returned as positive numbers; the caller gives F- its sign.
struct FailurePair {
  float positive;
  float negative;
};

// Which loading the stress state describes, for TSAIHLL and TSAIWU:
// 1 (1, 0, 0), 2 (0, 1, 0), 3 (0, 0, 1), 4 (1, k, 0), 5 (1, k1, k2).
using StressCase = int;

}  // namespace plyrupt
