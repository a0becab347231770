#include "thread_split.h"

#include <sched.h>

namespace plyrupt::python {

std::size_t processors_available() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return static_cast<std::size_t>(count);
  }
  // A mask wider than cpu_set_t (more than 1024 processors): the machine's
  // count, which is then the better guess.
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace plyrupt::python
