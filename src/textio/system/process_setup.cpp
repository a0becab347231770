#include "textio/system/process_setup.h"

#if !defined(__wasi__)
#include <csignal>
#endif

namespace plyrupt {

void prepare_process_signals() {
#if !defined(__wasi__)  // WASI has no signals
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace plyrupt
