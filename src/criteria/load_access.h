// The criteria's view into a Load: which of the five patterns it is, so each
// criterion can pick its closed form, and a way for tests to build a load
// whose direction disagrees with its pattern.
#pragma once

#include "plyrupt/criteria.h"

namespace plyrupt {

struct LoadAccess {
  using Pattern = Load::Pattern;
  static Pattern pattern(const Load& load) { return load.pattern_; }
  static Load make(Pattern pattern, StressState direction) { return Load(pattern, direction); }
};

}  // namespace plyrupt
