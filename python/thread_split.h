// How plyrupt.strength_ratio shares a loop over many states among threads:
// the processors this process may run on (its CPU affinity, as
// os.sched_getaffinity reports it), and a loop split into a slice per thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace plyrupt::python {

// Below this many states a second thread costs more than it saves.
inline constexpr std::size_t kStatesPerThread = 65536;

// The processors this process may run on now (at least 1): its affinity
// mask, not the machine's count, so that `taskset -c 0` or a container's CPU
// set is honoured.
std::size_t processors_available();

// Runs work(begin, end) over [0, count) in at most `threads` slices, a slice
// per thread, each of at least kStatesPerThread states; small counts, or a
// system that refuses a thread, run in this thread alone.
template <typename Work>
void split_across_threads(std::size_t count, std::size_t threads, Work work) {
  const std::size_t slices = std::clamp<std::size_t>(count / kStatesPerThread, 1, threads);
  if (slices < 2) return work(0, count);
  const std::size_t slice = (count + slices - 1) / slices;
  std::vector<std::thread> helpers;
  helpers.reserve(slices - 1);  // so that only a thread's start can fail below
  std::size_t begin = slice;    // this thread takes the first slice
  try {
    for (; begin < count; begin += slice) {
      const std::size_t end = std::min(count, begin + slice);
      helpers.emplace_back([=] { work(begin, end); });
    }
  } catch (const std::system_error&) {
    // No more threads to be had: this thread does what is left over.
  }
  work(0, std::min(count, slice));
  if (begin < count) work(begin, count);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace plyrupt::python
