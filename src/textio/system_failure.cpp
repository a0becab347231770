/*
 * Turns an error number into a thrown Fatal, reading 0 as EIO in both the message and the stored
 * number, so they agree.
 */
#include "textio/system_failure.h"

#include <cerrno>
#include <cstring>

namespace plyrupt {
namespace {

int reported(int error) { return error != 0 ? error : EIO; }

}  // namespace

std::string system_message(int error) { return std::strerror(reported(error)); }

void fail_system(const std::string& name, int error) {
  throw Fatal(name + ": " + system_message(error), reported(error));
}

bool is_broken_pipe(const Fatal& failure) { return failure.system_error() == EPIPE; }

}  // namespace plyrupt
