// The functions the page's script calls in the WebAssembly module; they
// speak in words. The script writes UTF-8 text into the input buffer
// (plyrupt_input), calls a function, and reads the text it answers from
// plyrupt_output(), plyrupt_output_length() bytes long:
//
//   plyrupt_set_state()  the input is the page's state text (page_state.h);
//                        returns how many fields are wrong, 0 when the state
//                        is taken. The answer is one line per wrong field:
//                        field, fault word, reason, separated by tabs.
//   plyrupt_text()       the input is the name of a text (page_session.h);
//                        returns 1 and the text is the answer, or 0 and the
//                        answer is empty for a name it does not know.
//
// The work is the session's (page_session.h).
#include <string>

#include "web/page_session.h"

#define PLYRUPT_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

std::string g_input;
std::string g_output;
plyrupt::PageSession g_session;

}  // namespace

// A buffer of `size` bytes for the script to write text into.
PLYRUPT_EXPORT("plyrupt_input") char* plyrupt_input(int size) {
  g_input.assign(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  return g_input.data();
}

// Where the last answer starts, and its length in bytes.
PLYRUPT_EXPORT("plyrupt_output") const char* plyrupt_output() { return g_output.data(); }
PLYRUPT_EXPORT("plyrupt_output_length") int plyrupt_output_length() {
  return static_cast<int>(g_output.size());
}

PLYRUPT_EXPORT("plyrupt_set_state") int plyrupt_set_state() {
  const std::vector<plyrupt::FieldRefusal> refusals = g_session.set_state(g_input);
  g_output = plyrupt::field_refusals_text(refusals);
  return static_cast<int>(refusals.size());
}

PLYRUPT_EXPORT("plyrupt_text") int plyrupt_text() {
  std::optional<std::string> text = g_session.text(g_input);
  g_output = text ? std::move(*text) : std::string();
  return text ? 1 : 0;
}
