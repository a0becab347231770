/*
 * Holds the built-in ply materials in one constant table and hands it out whole or one entry at a
 * time by name. The ply helper builds each row's double-precision part at compile time. Both
 * accessors refer straight into the table and copy nothing, so what they return stays usable for
 * the whole run.
 */
#include "formats/materials.h"

namespace plyrupt {
namespace {

constexpr std::string_view kTsaiHahn =
    "S. W. Tsai and H. T. Hahn, Introduction to Composite Materials, Technomic, 1980";
constexpr std::string_view kSodenHintonKaddour =
    "P. D. Soden, M. J. Hinton and A. S. Kaddour, \"Lamina properties, lay-up configurations "
    "and loading conditions for a range of fibre-reinforced composite laminates\", Composites "
    "Science and Technology 58 (1998) 1011-1022";

// The laminate's ply: E1, E2, G12 in MPa, nu12, the five strengths again as
// doubles, alpha1 and alpha2 per degree Celsius, beta2 per unit moisture
// change (beta1 is 0 for every material here).
constexpr PlyMaterial ply(double e1, double e2, double g12, double nu12, PlyStrengths strengths,
                          double alpha1, double alpha2, double beta2) {
  // Values go by position, with 0.0 in beta1's place between alpha2 and beta2; two swapped doubles
  // would still compile.
  return {e1, e2, g12, nu12, strengths, alpha1, alpha2, 0.0, beta2};
}

// Each row gives its strengths twice, as floats and as doubles, so a change must be made to both.
// The doubles are written as decimals because widening a float such as 48.3f would not give 48.3.
constexpr Material kMaterials[] = {
    {"t300-5208",
     "carbon/epoxy",
     {1500.0f, 1500.0f, 40.0f, 246.0f, 68.0f},
     kTsaiHahn,
     ply(181000.0, 10300.0, 7170.0, 0.28, {1500.0, 1500.0, 40.0, 246.0, 68.0}, 0.02e-6, 22.5e-6,
         0.6)},
    {"b4-5505",
     "boron/epoxy",
     {1260.0f, 2500.0f, 61.0f, 202.0f, 67.0f},
     kTsaiHahn,
     ply(204000.0, 18500.0, 5590.0, 0.23, {1260.0, 2500.0, 61.0, 202.0, 67.0}, 6.1e-6, 30.3e-6,
         0.6)},
    {"scotchply-1002",
     "E-glass/epoxy",
     {1062.0f, 610.0f, 31.0f, 118.0f, 72.0f},
     kTsaiHahn,
     ply(38600.0, 8270.0, 4140.0, 0.26, {1062.0, 610.0, 31.0, 118.0, 72.0}, 8.6e-6, 22.1e-6, 0.6)},
    {"t300-bsl914c",
     "carbon/epoxy",
     {1500.0f, 900.0f, 27.0f, 200.0f, 80.0f},
     kSodenHintonKaddour,
     ply(138000.0, 11000.0, 5500.0, 0.28, {1500.0, 900.0, 27.0, 200.0, 80.0}, -1.0e-6, 26e-6, 0.0)},
    {"as4-3501-6",
     "carbon/epoxy",
     {1950.0f, 1480.0f, 48.0f, 200.0f, 79.0f},
     kSodenHintonKaddour,
     ply(126000.0, 11000.0, 6600.0, 0.28, {1950.0, 1480.0, 48.0, 200.0, 79.0}, -1.0e-6, 26e-6,
         0.0)},
    {"e-glass-ly556",
     "E-glass/epoxy",
     {1140.0f, 570.0f, 35.0f, 114.0f, 72.0f},
     kSodenHintonKaddour,
     ply(53480.0, 17700.0, 5830.0, 0.278, {1140.0, 570.0, 35.0, 114.0, 72.0}, 8.6e-6, 26.4e-6,
         0.0)},
    {"e-glass-my750",
     "E-glass/epoxy",
     {1280.0f, 800.0f, 40.0f, 145.0f, 73.0f},
     kSodenHintonKaddour,
     ply(45600.0, 16200.0, 5830.0, 0.278, {1280.0, 800.0, 40.0, 145.0, 73.0}, 8.6e-6, 26.4e-6,
         0.0)},
};

}  // namespace

std::span<const Material> all_materials() { return kMaterials; }

// Compares in table order, case included, and returns the first match: "T300-5208" finds nothing,
// and a second row with the same name would never be reached.
const Material* material_named(std::string_view name) {
  for (const Material& material : kMaterials) {
    if (material.name == name) return &material;
  }
  return nullptr;
}

}  // namespace plyrupt
