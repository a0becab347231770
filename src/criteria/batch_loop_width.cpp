#include "criteria/batch_loop_width.h"

#include <atomic>

namespace plyrupt {
namespace {

// Atomic, as batches may run in several threads at once (the Python module
// releases its lock around them); relaxed, as nothing else is ordered by it.
std::atomic<VectorWidth> g_last_width{VectorWidth::kBaseline};

}  // namespace

VectorWidth last_batch_loop_width() { return g_last_width.load(std::memory_order_relaxed); }

void note_batch_loop_width(VectorWidth width) {
  g_last_width.store(width, std::memory_order_relaxed);
}

}  // namespace plyrupt
