// The write operation: one layout and its values become one or more complete
// lines on one destination. k slashes make k + 1 lines; nothing is added to a
// line or removed from it.
#pragma once

#include <initializer_list>

#include "textio/layout/layout.h"
#include "textio/layout/line_sink.h"

namespace plyrupt {

// `values` feed the numeric items in order, one each; the program always
// supplies exactly as many values as the layout has numeric items.
void write_record(LineSink& destination, Layout layout, std::initializer_list<float> values = {});

}  // namespace plyrupt
