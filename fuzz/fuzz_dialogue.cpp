// Fuzz target: arbitrary bytes as the whole console input of one run, in a
// temporary folder seeded with a fuzzed "maxstrs.txt". The run must end (the
// readers reach the end of input in bounded steps), its console output must
// be whole CR LF lines of printable ASCII, a failure must leave a diagnostic,
// and "maxstrs.txt" must afterwards be absent, empty, unchanged, or exactly
// one valid 77-byte strength record.
//
// Input layout: byte 0 bit 0 says whether "maxstrs.txt" exists at the start;
// byte 1 is the length of its content, which follows; the rest is the console.
// The folder is fixed for the process, so pass corpus folders as absolute
// paths.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/run.h"
#include "input/strength_file.h"
#include "textio/reading/free_form_read.h"
#include "textio/reading/line_source.h"

namespace {

char scratch_folder[] = "/tmp/plyrupt-fuzz-XXXXXX";

// Removes the run's files and the folder when the fuzzer ends.
void remove_scratch_folder() {
  std::remove("maxstrs.txt");
  std::remove("Answer.txt");
  std::remove("Envelop.txt");
  if (chdir("/") == 0) rmdir(scratch_folder);
}

void enter_scratch_folder() {
  static bool entered = false;
  if (entered) return;
  if (mkdtemp(scratch_folder) == nullptr || chdir(scratch_folder) != 0) std::abort();
  std::atexit(remove_scratch_folder);
  entered = true;
}

bool file_exists(const char* name) { return access(name, F_OK) == 0; }

std::string file_content(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void check_console_output(const std::string& out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c == '\r') {
      if (i + 1 >= out.size() || out[i + 1] != '\n') std::abort();
      ++i;
    } else if (c < 0x20 || c > 0x7E) {
      std::abort();
    }
  }
  if (!out.empty() && out.back() != '\n') std::abort();
}

// One record of five fields and CR LF that reads back to the same record.
bool is_valid_record(const std::string& content) {
  if (content.size() != 77 || content.compare(75, 2, "\r\n") != 0) return false;
  plyrupt::TextLines lines(content);
  plyrupt::StrengthSet s{};
  const int outcome = plyrupt::free_form_read(
      lines, {&s.sig11_plus, &s.sig11_minus, &s.sig22_plus, &s.sig22_minus, &s.tau12});
  return outcome == plyrupt::kReadOk && plyrupt::strength_record(s) == content.substr(0, 75);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  enter_scratch_folder();
  std::remove("maxstrs.txt");
  std::remove("Answer.txt");
  std::remove("Envelop.txt");

  const bool seeded = size > 0 && (data[0] & 1) != 0;
  std::size_t file_size = size > 1 ? data[1] : 0;
  const std::size_t header = size < 2 ? size : 2;
  if (file_size > size - header) file_size = size - header;
  const std::string seed(reinterpret_cast<const char*>(data) + header, file_size);
  const std::string console(reinterpret_cast<const char*>(data) + header + file_size,
                            size - header - file_size);
  if (seeded) {
    std::ofstream(plyrupt::kStrengthFileName, std::ios::binary) << seed;
  }

  std::istringstream in(console);
  std::ostringstream out;
  std::ostringstream err;
  const int status = plyrupt::run_plyrupt(in, out, err);

  if (status != 0 && status != 1) std::abort();
  if (status == 1 && err.str().empty()) std::abort();
  check_console_output(out.str());

  if (file_exists(plyrupt::kStrengthFileName)) {
    const std::string after = file_content(plyrupt::kStrengthFileName);
    if (!after.empty() && !(seeded && after == seed) && !is_valid_record(after)) std::abort();
  }
  return 0;
}
