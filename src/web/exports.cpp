// The functions the page's script calls in the WebAssembly module. Text goes
// both ways through linear memory: the script writes UTF-8 into the input
// buffer (plyrupt_input) and reads each answer from the pointer a function
// returns, plyrupt_output_length() bytes long. Every function checks what
// the script hands it and converts it; the work is page_outputs.h's and
// typed_numbers.h's.
#include <cmath>
#include <cstdint>
#include <string>

#include "plyrupt/version.h"
#include "textio/typed_numbers.h"
#include "web/page_outputs.h"

#define PLYRUPT_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

using namespace plyrupt;

std::string g_input;
std::string g_output;
float g_numbers[kMostCommandNumbers] = {};
PageState g_state;
bool g_state_set = false;
ResultTable g_table;  // of g_state
// The CSV text of g_table, made when it is first asked for: an update
// shows the figure, and the CSV only goes into a download or the readout.
std::string g_csv;
bool g_csv_made = false;

const char* answer(std::string text) {
  g_output = std::move(text);
  return g_output.c_str();
}

// What plyrupt_text returns, by its first argument.
enum Text : int {
  kTextCsv = 0,
  kTextSvg = 1,
  kTextEnvelopeFile = 2,
  kTextAnswerFile = 3,
  kTextSingleAngle = 4,
  kTextRatios = 5,
  kTextMaterials = 6,
  kTextVersion = 7,
};

// Outcomes of plyrupt_set_state; 1 to 5 name the strength that is not a
// positive finite number, in the order SIG11(+), SIG11(-), SIG22(+),
// SIG22(-), TAU12.
enum StateOutcome : int {
  kStateOk = 0,
  kStateBadCriteria = 6,
  kStateBadLoad = 7,
  kStateBadNumber = 8,
  kStateBadLanguage = 9,
};

bool criterion_of(int number, Criterion& criterion) {
  if (number < 1 || number > 3) return false;
  criterion = static_cast<Criterion>(number);
  return true;
}

}  // namespace

// A buffer of `size` bytes for the script to write text into.
PLYRUPT_EXPORT("plyrupt_input") char* plyrupt_input(int size) {
  g_input.assign(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  return g_input.data();
}

// The length in bytes of the text the last text function returned.
PLYRUPT_EXPORT("plyrupt_output_length") int plyrupt_output_length() {
  return static_cast<int>(g_output.size());
}

// Reads `count` (1 to 5) numbers from the input buffer as plyrupt reads a
// typed answer. 0 and the values at plyrupt_numbers(), or 1 and the reason
// (in English) as the output text.
PLYRUPT_EXPORT("plyrupt_read_numbers") int plyrupt_read_numbers(int count) {
  if (count < 1 || count > static_cast<int>(kMostCommandNumbers)) {
    answer("count out of range");
    return 1;
  }
  const CommandNumbers read = read_command_numbers(g_input, static_cast<std::size_t>(count));
  if (!read.error.empty()) {
    answer(read.error);
    return 1;
  }
  for (std::size_t i = 0; i < read.values.size(); ++i) g_numbers[i] = read.values[i];
  answer("");
  return 0;
}

PLYRUPT_EXPORT("plyrupt_numbers") float* plyrupt_numbers() { return g_numbers; }

// Takes the page's state; the stress unit is the text in the input buffer.
// `criteria` has bit 0 for maximum stress, bit 1 for Tsai-Hill, bit 2 for
// Tsai-Wu; `load` is the envelope menu's number (1 to 5); `language` is 0
// for Spanish, 1 for English. Nothing changes unless the outcome is 0.
PLYRUPT_EXPORT("plyrupt_set_state")
int plyrupt_set_state(float sig11_plus, float sig11_minus, float sig22_plus, float sig22_minus,
                      float tau12, int criteria, int load, float k1, float k2, float angle_degrees,
                      float sig_xx, float sig_yy, float tau_xy, int logarithmic, int language) {
  const float strengths[] = {sig11_plus, sig11_minus, sig22_plus, sig22_minus, tau12};
  for (int i = 0; i < 5; ++i) {
    if (!(std::isfinite(strengths[i]) && strengths[i] > 0.0F)) return i + 1;
  }
  if (criteria < 1 || criteria > 7) return kStateBadCriteria;
  if (load < 1 || load > 5) return kStateBadLoad;
  for (const float value : {k1, k2, angle_degrees, sig_xx, sig_yy, tau_xy}) {
    if (!std::isfinite(value)) return kStateBadNumber;
  }
  if (language != 0 && language != 1) return kStateBadLanguage;

  PageState state;
  state.strengths = {sig11_plus, sig11_minus, sig22_plus, sig22_minus, tau12};
  for (int bit = 0; bit < 3; ++bit) {
    if ((criteria & (1 << bit)) != 0) state.criteria.push_back(static_cast<Criterion>(bit + 1));
  }
  state.load = static_cast<EnvelopeType>(load);
  state.k1 = k1;
  state.k2 = k2;
  state.angle_degrees = angle_degrees;
  state.stress = {sig_xx, sig_yy, tau_xy};
  state.logarithmic = logarithmic != 0;
  state.units = g_input;
  state.language = language == 1 ? FigureLanguage::kEnglish : FigureLanguage::kSpanish;
  g_state = std::move(state);
  g_state_set = true;
  g_table = page_envelope_table(g_state);
  g_csv_made = false;
  return kStateOk;
}

// One text of the state (the Text numbers above); `criterion` (1 to 3, as
// the criterion menu numbers them) for the texts of one criterion. An empty
// text when there is no state yet or an argument is out of range.
PLYRUPT_EXPORT("plyrupt_text") const char* plyrupt_text(int which, int criterion_number) {
  if (which == kTextMaterials) return answer(page_materials());
  if (which == kTextVersion) return answer(kVersionString);
  if (!g_state_set) return answer("");
  Criterion criterion{};
  switch (which) {
    case kTextCsv:
      if (!g_csv_made) {
        g_csv = page_envelope_csv(g_table);
        g_csv_made = true;
      }
      return answer(g_csv);
    case kTextSvg:
      return answer(page_envelope_svg(g_table, g_state));
    case kTextRatios:
      return answer(page_strength_ratios(g_state));
    case kTextEnvelopeFile:
      if (!criterion_of(criterion_number, criterion)) break;
      return answer(page_envelope_file(g_state, criterion));
    case kTextAnswerFile:
      if (!criterion_of(criterion_number, criterion)) break;
      return answer(page_answer_file(g_state, criterion));
    case kTextSingleAngle:
      if (!criterion_of(criterion_number, criterion)) break;
      return answer(page_single_angle_results(g_state, criterion));
    default:
      break;
  }
  return answer("");
}
