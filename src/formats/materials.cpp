#include "formats/materials.h"

namespace plyrupt {
namespace {

constexpr std::string_view kTsaiHahn =
    "S. W. Tsai and H. T. Hahn, Introduction to Composite Materials, Technomic, 1980";
constexpr std::string_view kSodenHintonKaddour =
    "P. D. Soden, M. J. Hinton and A. S. Kaddour, \"Lamina properties, lay-up configurations "
    "and loading conditions for a range of fibre-reinforced composite laminates\", Composites "
    "Science and Technology 58 (1998) 1011-1022";

constexpr Material kMaterials[] = {
    {"t300-5208", "carbon/epoxy", {1500.0f, 1500.0f, 40.0f, 246.0f, 68.0f}, kTsaiHahn},
    {"b4-5505", "boron/epoxy", {1260.0f, 2500.0f, 61.0f, 202.0f, 67.0f}, kTsaiHahn},
    {"scotchply-1002", "E-glass/epoxy", {1062.0f, 610.0f, 31.0f, 118.0f, 72.0f}, kTsaiHahn},
    {"t300-bsl914c", "carbon/epoxy", {1500.0f, 900.0f, 27.0f, 200.0f, 80.0f}, kSodenHintonKaddour},
    {"as4-3501-6", "carbon/epoxy", {1950.0f, 1480.0f, 48.0f, 200.0f, 79.0f}, kSodenHintonKaddour},
    {"e-glass-ly556",
     "E-glass/epoxy",
     {1140.0f, 570.0f, 35.0f, 114.0f, 72.0f},
     kSodenHintonKaddour},
    {"e-glass-my750",
     "E-glass/epoxy",
     {1280.0f, 800.0f, 40.0f, 145.0f, 73.0f},
     kSodenHintonKaddour},
};

}  // namespace

std::span<const Material> all_materials() { return kMaterials; }

const Material* material_named(std::string_view name) {
  for (const Material& material : kMaterials) {
    if (material.name == name) return &material;
  }
  return nullptr;
}

}  // namespace plyrupt
