// A double as the laminate's messages show it: the shortest decimal that
// reads back to the same value ("0.3", "-1", "inf", "nan").
#pragma once

#include <string>

namespace plyrupt {

std::string value_text(double value);

}  // namespace plyrupt
