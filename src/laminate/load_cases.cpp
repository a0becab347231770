// The first-ply failure of many load cases: the faces' maps worked out once,
// then the cases a block at a time (first_ply_cases.h), shared out in pieces
// among threads where there are enough cases for threads to pay. Every
// case's result depends on that case alone, so the pieces and their threads
// change no bit.
#include <algorithm>
#include <cstddef>
#include <span>

#include "laminate/first_ply_cases.h"
#include "plyrupt/laminate.h"

#if !defined(__wasi__)
#include <sched.h>

#include <atomic>
#include <system_error>
#include <thread>
#include <vector>
#endif

namespace plyrupt {
namespace {

#if !defined(__wasi__)
// Below this many cases a thread costs more than it saves: starting one
// takes tens of microseconds, about what a few thousand cases take.
constexpr std::size_t kCasesPerThread = 16384;

// The processors this process may run on.
unsigned processors_here() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) {
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

// Cases a thread takes at a time: small enough that a thread whose
// processor is busy with other work leaves the rest to the others, large
// enough that taking them costs nothing to speak of.
constexpr std::size_t kCasesPerTake = 4096;

// Runs work(begin, end) over [0, count) on up to `threads` threads, this one
// among them, each taking the next kCasesPerTake cases until none are left;
// a system that refuses a thread leaves the work to those there are.
template <typename Work>
void share_among_threads(std::size_t count, unsigned threads, Work work) {
  const std::size_t wanted = std::clamp<std::size_t>(count / kCasesPerThread, 1, threads);
  if (wanted <= 1) return work(0, count);
  std::atomic<std::size_t> next{0};
  const auto take_until_done = [&] {
    for (std::size_t begin = next.fetch_add(kCasesPerTake); begin < count;
         begin = next.fetch_add(kCasesPerTake)) {
      work(begin, std::min(count, begin + kCasesPerTake));
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(wanted - 1);  // so that only a thread's start can fail below
  try {
    while (helpers.size() + 1 < wanted) helpers.emplace_back(take_until_done);
  } catch (const std::system_error&) {
    // No more threads to be had.
  }
  take_until_done();
  for (std::thread& helper : helpers) helper.join();
}
#endif

}  // namespace

void first_ply_failures(Criterion criterion, const LaminateAnalysis& analysis,
                        std::span<const LaminateLoad> loads, std::span<LoadCaseFailure> out,
                        const LoadCaseOptions& options) {
  const std::size_t count = std::min(loads.size(), out.size());
  const FirstPlyFaces faces = first_ply_faces(criterion, analysis);
  const auto work = [&](std::size_t begin, std::size_t end) {
    first_ply_cases(faces, loads.subspan(begin, end - begin), out.subspan(begin, end - begin));
  };
#if defined(__wasi__)
  (void)options;
  work(0, count);
#else
  share_among_threads(count, options.threads == 0 ? processors_here() : options.threads, work);
#endif
}

}  // namespace plyrupt
