// The proof that sine_cosine() rounds correctly: every one of the 2^32 float
// arguments, both functions, checked against the exact value.
//
// First pass, in double: sine_cosine_approx() is within
// kSineCosineRelativeError of the exact value (docs/numerics.md proves the
// bound). When no point halfway between two floats lies within that distance
// of the approximation, the exact value rounds to the same float as the
// approximation, and that float is what sine_cosine() must return. Otherwise
// MPFR works out the correctly rounded float. The pass also checks the one
// assumption of the bound: after reduction, |r| >= 2^-39 for every |x| > pi/4;
// and, as a guard against a slip in the bound's derivation or its code (the
// proof rests on it), measures the actual error against MPFR at every 4096th
// argument.
//
//   plyrupt-verify-trig [--threads N] [--from BITS --to BITS] [--hard-cases]
//
// --from/--to (hexadecimal bit patterns, inclusive) check a range only;
// --hard-cases prints, instead of the summary, the table of arguments the
// first pass leaves undecided (src/criteria/trig_hard_cases.h).
// Exit status 0 when no argument differs.
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "criteria/trig.h"
#include "criteria/trig_kernel.h"
#include "mpfr_reference.h"

namespace plyrupt {
namespace {

constexpr std::uint32_t kLargestUnreduced = 0x3f490fda;  // the largest float below pi/4
constexpr double kSmallestReduced = 0x1p-39;
constexpr std::uint64_t kChunk = 1u << 16;
constexpr std::uint32_t kBoundSampleMask = 0xfff;

// The float every value within kSineCosineRelativeError of `approx` rounds
// to, when they all round to the same one. The halfway points next to the
// rounded value are exact in double, and so are the distances to them.
bool decided(double approx, float& rounded) {
  const double magnitude = std::fabs(approx);
  const float nearest = static_cast<float>(magnitude);
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(nearest);
  const double below =
      bits == 0
          ? -0x1p-150
          : (static_cast<double>(std::bit_cast<float>(bits - 1)) + static_cast<double>(nearest)) /
                2.0;
  const double above =
      (static_cast<double>(std::bit_cast<float>(bits + 1)) + static_cast<double>(nearest)) / 2.0;
  const double tolerance = kSineCosineRelativeError * magnitude;
  if (magnitude - below > tolerance && above - magnitude > tolerance) {
    rounded = static_cast<float>(approx);
    return true;
  }
  return false;
}

bool same(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

struct Tally {
  std::uint64_t checked = 0;
  std::uint64_t mpfr_calls = 0;
  std::uint64_t differ = 0;
};

struct Undecided {
  std::uint32_t bits;
  float sine;
  float cosine;
};

struct Shared {
  std::uint64_t first;
  std::uint64_t last;  // inclusive
  std::atomic<std::uint64_t> next;
  std::mutex mutex;
  Tally sine;
  Tally cosine;
  double smallest_reduced = 1.0;
  std::uint64_t bound_samples = 0;
  double largest_error = 0.0;
  std::vector<Undecided> undecided;
  std::vector<std::string> differences;
};

void check_one(float x, float ours, double approx, float (*mpfr)(float), Tally& tally,
               bool& undecided, float& expected) {
  ++tally.checked;
  if (std::isnan(x) || std::isinf(x)) {
    expected = std::numeric_limits<float>::quiet_NaN();
  } else if (!decided(approx, expected)) {
    ++tally.mpfr_calls;
    undecided = true;
    expected = mpfr(x);
  }
  if (!same(ours, expected)) ++tally.differ;
}

void worker(Shared& shared) {
  Tally sine;
  Tally cosine;
  double smallest_reduced = 1.0;
  std::uint64_t bound_samples = 0;
  double largest_error = 0.0;
  std::vector<Undecided> undecided;
  std::vector<std::string> differences;
  for (;;) {
    const std::uint64_t begin = shared.next.fetch_add(kChunk);
    if (begin > shared.last) break;
    const std::uint64_t end = std::min(begin + kChunk - 1, shared.last);
    for (std::uint64_t i = begin; i <= end; ++i) {
      const std::uint32_t bits = static_cast<std::uint32_t>(i);
      const float x = std::bit_cast<float>(bits);
      const SineCosineApprox approx = sine_cosine_approx(x);
      const SineCosine ours = sine_cosine(x);
      bool hard = false;
      float expected_sine = 0.0f;
      float expected_cosine = 0.0f;
      const std::uint64_t sine_differ = sine.differ;
      const std::uint64_t cosine_differ = cosine.differ;
      check_one(x, ours.sine, approx.sine, mpfr_sine, sine, hard, expected_sine);
      check_one(x, ours.cosine, approx.cosine, mpfr_cosine, cosine, hard, expected_cosine);
      const std::uint32_t magnitude_bits = bits & 0x7fffffffu;
      if (magnitude_bits > kLargestUnreduced && magnitude_bits < 0x7f800000u) {
        smallest_reduced =
            std::min({smallest_reduced, std::fabs(approx.sine), std::fabs(approx.cosine)});
      }
      if ((bits & kBoundSampleMask) == 0x5a5 && std::isfinite(x)) {
        ++bound_samples;
        largest_error = std::max({largest_error, mpfr_sine_relative_error(x, approx.sine),
                                  mpfr_cosine_relative_error(x, approx.cosine)});
      }
      if (hard) {
        // Both results of |x|, for the table.
        const float magnitude = std::bit_cast<float>(magnitude_bits);
        undecided.push_back({magnitude_bits, mpfr_sine(magnitude), mpfr_cosine(magnitude)});
      }
      if ((sine.differ != sine_differ || cosine.differ != cosine_differ) &&
          differences.size() < 20) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "x = %a (%08" PRIx32 "): sine %a, expected %a; cosine %a, expected %a",
                      static_cast<double>(x), bits, static_cast<double>(ours.sine),
                      static_cast<double>(expected_sine), static_cast<double>(ours.cosine),
                      static_cast<double>(expected_cosine));
        differences.emplace_back(line);
      }
    }
  }
  const std::lock_guard<std::mutex> lock(shared.mutex);
  for (auto [total, part] : {std::pair{&shared.sine, &sine}, std::pair{&shared.cosine, &cosine}}) {
    total->checked += part->checked;
    total->mpfr_calls += part->mpfr_calls;
    total->differ += part->differ;
  }
  shared.smallest_reduced = std::min(shared.smallest_reduced, smallest_reduced);
  shared.bound_samples += bound_samples;
  shared.largest_error = std::max(shared.largest_error, largest_error);
  shared.undecided.insert(shared.undecided.end(), undecided.begin(), undecided.end());
  shared.differences.insert(shared.differences.end(), differences.begin(), differences.end());
}

void print_hard_cases(std::vector<Undecided> undecided) {
  std::sort(undecided.begin(), undecided.end(),
            [](const Undecided& a, const Undecided& b) { return a.bits < b.bits; });
  undecided.erase(
      std::unique(undecided.begin(), undecided.end(),
                  [](const Undecided& a, const Undecided& b) { return a.bits == b.bits; }),
      undecided.end());
  std::printf(
      "// The arguments whose sine or cosine trig_kernel cannot round with certainty\n"
      "// (its value lies within the error bound of a point halfway between two\n"
      "// floats), with their correctly rounded results worked out by MPFR.\n"
      "// Generated by `plyrupt-verify-trig --hard-cases`; the proof checks them.\n"
      "#pragma once\n\n#include <array>\n#include <cstdint>\n\nnamespace plyrupt {\n\n"
      "struct TrigHardCase {\n"
      "  std::uint32_t magnitude_bits;  // the bits of |x|, ascending\n"
      "  float sine;                    // sin |x|\n"
      "  float cosine;                  // cos |x|\n"
      "};\n\n"
      "inline constexpr std::array<TrigHardCase, %zu> kTrigHardCases{{\n",
      undecided.size());
  for (const Undecided& u : undecided) {
    std::printf("    {0x%08" PRIx32 ", %af, %af},  // x = %.9g\n", u.bits,
                static_cast<double>(u.sine), static_cast<double>(u.cosine),
                static_cast<double>(std::bit_cast<float>(u.bits)));
  }
  std::printf("}};\n\n}  // namespace plyrupt\n");
}

int run(int argc, char** argv) {
  unsigned threads = 2;
  std::uint64_t first = 0;
  std::uint64_t last = 0xffffffffu;
  bool hard_cases = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--threads" && i + 1 < argc) {
      threads = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (option == "--from" && i + 1 < argc) {
      first = std::strtoull(argv[++i], nullptr, 16);
    } else if (option == "--to" && i + 1 < argc) {
      last = std::strtoull(argv[++i], nullptr, 16);
    } else if (option == "--hard-cases") {
      hard_cases = true;
    } else {
      std::fprintf(
          stderr,
          "usage: plyrupt-verify-trig [--threads N] [--from BITS --to BITS] [--hard-cases]\n");
      return 2;
    }
  }
  if (threads == 0 || first > last || last > 0xffffffffu) {
    std::fprintf(stderr, "plyrupt-verify-trig: bad --threads, --from or --to\n");
    return 2;
  }

  const auto start = std::chrono::steady_clock::now();
  Shared shared{first, last, {first}, {}, {}, {}, 1.0, 0, 0.0, {}, {}};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker, std::ref(shared));
  for (std::thread& t : pool) t.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // With --hard-cases the table goes to standard output and the summary to
  // standard error.
  std::FILE* const summary = hard_cases ? stderr : stdout;
  if (hard_cases) print_hard_cases(shared.undecided);
  for (const std::string& line : shared.differences) {
    std::fprintf(summary, "differs: %s\n", line.c_str());
  }
  const bool reduction_ok = shared.smallest_reduced >= kSmallestReduced;
  const bool bound_ok = shared.largest_error <= kSineCosineRelativeError;
  std::fprintf(summary,
               "sine:   %" PRIu64 " inputs checked, %" PRIu64 " MPFR calls, %" PRIu64
               " inputs differ\n",
               shared.sine.checked, shared.sine.mpfr_calls, shared.sine.differ);
  std::fprintf(summary,
               "cosine: %" PRIu64 " inputs checked, %" PRIu64 " MPFR calls, %" PRIu64
               " inputs differ\n",
               shared.cosine.checked, shared.cosine.mpfr_calls, shared.cosine.differ);
  std::fprintf(summary,
               "error bound 2^%d; largest error measured at %" PRIu64
               " sampled inputs %.2f·2^-53 (%s the bound); smallest reduced |r| 2^%.1f (%s 2^-39);"
               " %u threads, %.1f s\n",
               std::ilogb(kSineCosineRelativeError), shared.bound_samples,
               shared.largest_error * 0x1p53, bound_ok ? "within" : "ABOVE",
               std::log2(shared.smallest_reduced), reduction_ok ? "at least" : "BELOW", threads,
               seconds);
  return shared.sine.differ == 0 && shared.cosine.differ == 0 && reduction_ok && bound_ok ? 0 : 1;
}

}  // namespace
}  // namespace plyrupt

int main(int argc, char** argv) { return plyrupt::run(argc, argv); }
