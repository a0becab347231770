#include "calc/default_strengths.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "calc/strength_check.h"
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
  const std::string refusal = strength_refusal(s);
  if (!refusal.empty()) return refused(refusal);
  return {s, {}};
}

}  // namespace plyrupt
