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
  // "standard output: No space left on device"; `system_error` is the
  // system's error number behind it, 0 when the system reported nothing.
  explicit Fatal(const std::string& what, int system_error = 0)
      : std::runtime_error(what), system_error_(system_error) {}

  int system_error() const { return system_error_; }

 private:
  int system_error_;
};

}  // namespace plyrupt
