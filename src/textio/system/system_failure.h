// How the programs put a failure of the system into words: the system's own
// message for an error number, and the Fatal that names a file or stream
// with it. A closed pipe on standard output is told apart, since a reader
// that stops early (`| head -1`) is no failure worth a message.
#pragma once

#include <string>

#include "textio/system/fatal.h"

namespace plyrupt {

// The system's message for `error` ("No space left on device"); a failure
// that came without an error number reads as EIO does.
std::string system_message(int error);

// Raises Fatal("<name>: <system_message(error)>") carrying `error` (EIO for 0).
[[noreturn]] void fail_system(const std::string& name, int error);

}  // namespace plyrupt
