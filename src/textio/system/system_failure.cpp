/*
 * Words system errors and raises them; both paths go through reported, so the text and the carried
 * number agree even for 0.
 */
#include "textio/system/system_failure.h"

#include <cerrno>
#include <cstring>

namespace plyrupt {
namespace {

int reported(int error) { return error != 0 ? error : EIO; }

}  // namespace

std::string system_message(int error) { return std::strerror(reported(error)); }

void fail_system(const std::string& name, int error) {
  raise_fatal(name + ": " + system_message(error), reported(error));
}

}  // namespace plyrupt
