#include "calc/default_strengths.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "formats/envelope_csv.h"
#include "input/strength_file.h"

namespace plyrupt {
namespace {

constexpr std::size_t kReadChunk = 4096;

DefaultStrengths refused(const std::string& what) {
  return {std::nullopt, std::string(kStrengthFileName) + ": " + what};
}

std::string system_reason(const char* otherwise) {
  return errno != 0 ? std::strerror(errno) : otherwise;
}

}  // namespace

DefaultStrengths read_default_strengths() {
  errno = 0;
  std::ifstream in(kStrengthFileName, std::ios::binary);
  if (!in) return refused(system_reason("cannot be opened"));
  std::string content;
  std::array<char, kReadChunk> chunk{};
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    content.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  }
  // A folder opens like a file and fails on the first read.
  if (in.bad()) return refused(system_reason("cannot be read"));

  // As the dialogue reads the file: zeros stand where a null value leaves
  // an element unset.
  StrengthSet s{0.0F, 0.0F, 0.0F, 0.0F, 0.0F};
  if (!parse_strengths(content, s)) {
    return refused("does not hold five strengths (give them with --strengths)");
  }
  const struct {
    const char* name;
    float value;
  } values[] = {{"SIG11(+)", s.sig11_plus},
                {"SIG11(-)", s.sig11_minus},
                {"SIG22(+)", s.sig22_plus},
                {"SIG22(-)", s.sig22_minus},
                {"TAU12", s.tau12}};
  for (const auto& [name, value] : values) {
    if (!(value > 0.0F) || !std::isfinite(value)) {
      return refused(std::string(name) + " must be a positive number, not " + csv_number(value));
    }
  }
  return {s, {}};
}

}  // namespace plyrupt
