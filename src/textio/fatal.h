// A failure that ends the run: a line that cannot be written, a file that
// cannot be opened, read or closed, console input that has ended for good.
// It travels to the run's single entry point, which writes the diagnostic on
// standard error and ends with exit status 1. Nothing else catches it.
#pragma once

#include <stdexcept>
#include <string>

namespace plyrupt {

struct Fatal : std::runtime_error {
  // `what` names the condition and the destination or file, for example
  // "standard output: No space left on device".
  explicit Fatal(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace plyrupt
