// A whole plyrupt-calc run in-process: the arguments in, standard output,
// standard error and the exit status out.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_command.h"

namespace plyrupt::test {

struct CalcRun {
  int status;
  std::string out;
  std::string err;
};

inline CalcRun run_calc(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = run_calc_command(arguments, out, err);
  return {status, out.str(), err.str()};
}

// The strengths of the worked examples: 1500, 1200, 40, 200, 70.
inline const std::vector<std::string> kReferenceStrengthsOption = {"--strengths",
                                                                   "1500,1200,40,200,70"};

inline std::vector<std::string> operator+(std::vector<std::string> first,
                                          const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace plyrupt::test
