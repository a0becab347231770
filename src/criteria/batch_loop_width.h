// Which vector width's block loop the batch strength ratios ran last. Every
// width gives the same bits, so nothing in the ratios tells them apart; the
// tests read this to see that the batch functions take the widest loop the
// processor runs. Private to the library, like vector_width.h.
#pragma once

#include "criteria/vector_width.h"

namespace plyrupt {

// The width of the block loop that ran last, in any thread; kBaseline
// before any batch has run one.
VectorWidth last_batch_loop_width();

// Each block loop notes its own width as it starts.
void note_batch_loop_width(VectorWidth width);

}  // namespace plyrupt
