// A helper program of the tests, built natively and into the WebAssembly
// build: writes the bits of the laminate library's numbers for a fixed set
// of inputs (sines and cosines of many angles; the stiffness, compliance and
// response of a few laminates), one value a line in hexadecimal, so that a
// native test can hold the two builds' outputs against each other.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "plyrupt/laminate.h"

namespace {

using plyrupt::Matrix3;
using plyrupt::Matrix6;
using plyrupt::Vector3;

void put(const std::string& label, double value) {
  std::printf("%s %016llx\n", label.c_str(),
              static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
}
void put(const std::string& label, const Vector3& v) {
  for (int i = 0; i < 3; ++i) put(label + std::to_string(i), v[i]);
}
void put(const std::string& label, const Matrix3& m) {
  for (int i = 0; i < 3; ++i) put(label + std::to_string(i), m[i]);
}

}  // namespace

int main() {
  for (int k = -3000; k <= 3000; ++k) {
    const double angle = k * 0.37;
    const plyrupt::SineCosineDegrees v = plyrupt::sine_cosine_degrees(angle);
    put("sin " + std::to_string(k), v.sine);
    put("cos " + std::to_string(k), v.cosine);
  }
  for (double angle : {1e22, 1e300, -0.0, 5e-324, 0x1p-300, 22.5, 1e6 + 30.0}) {
    put("sin", plyrupt::sine_cosine_degrees(angle).sine);
    put("cos", plyrupt::sine_cosine_degrees(angle).cosine);
  }

  // T300/5208 in MPa and mm, with its expansion and swelling.
  const plyrupt::PlyMaterial t300{181000.0, 10300.0, 7170.0, 0.28, {1500, 1500, 40, 246, 68},
                                  0.02e-6,  22.5e-6, 0.0,    0.6};
  const plyrupt::LaminateLoad load{100.0, -50.0, 20.0, 3.0, -1.0, 0.5, -150.0, 0.01};
  for (const char* layup : {"[0/±45/90]s", "[0/30/-45]", "[15/-40/75_3/40]", "[0/22.5/67.5]2"}) {
    const plyrupt::Result<plyrupt::Laminate> laminate =
        plyrupt::laminate_from_layup(layup, 0.13, t300);
    if (!laminate.has_value()) return 1;
    const plyrupt::Result<plyrupt::LaminateAnalysis> analysis =
        plyrupt::analyse_laminate(*laminate);
    if (!analysis.has_value()) return 1;
    const plyrupt::LaminateAnalysis& a = *analysis;
    const std::string name = std::string(layup) + " ";
    for (double z : laminate->interfaces()) put(name + "z", z);
    put(name + "A", a.stiffness.a);
    put(name + "B", a.stiffness.b);
    put(name + "D", a.stiffness.d);
    put(name + "NT", a.stiffness.thermal_forces);
    put(name + "MT", a.stiffness.thermal_moments);
    put(name + "NC", a.stiffness.moisture_forces);
    put(name + "MC", a.stiffness.moisture_moments);
    const Matrix6& c = a.compliance;
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) put(name + "compliance", c[i][j]);
    }
    put(name + "ex", a.constants.ex);
    put(name + "nuxy", a.constants.nuxy);
    const plyrupt::LaminateResponse r = plyrupt::laminate_response(a, load);
    put(name + "strain", r.midplane.strain);
    put(name + "curvature", r.midplane.curvature);
    for (const plyrupt::PlyResponse& ply : r.plies) {
      for (const plyrupt::FaceResponse& face : ply.faces) {
        put(name + "face z", face.z);
        put(name + "strain_xy", face.strain_xy);
        put(name + "stress_xy", face.stress_xy);
        put(name + "strain_12", face.strain_12);
        put(name + "stress_12", face.stress_12);
      }
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
