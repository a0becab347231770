// Fuzz target: arbitrary bytes as the page's state text, as a link anyone
// can craft hands it over. The reader either takes the state or answers
// one line of field, fault and reason per wrong field (no tab or line end
// of the input breaking a line); a refused state leaves the texts of the
// state held as they were; a taken one answers its figures as SVG.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "web/page_session.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// A laminate's envelopes are worked out when its state is taken: a few
// thousand plies of a crafted layup would take the fuzzer's seconds.
constexpr std::size_t kMostPlies = 64;

constexpr std::string_view kHeld =
    "view=laminate&layup=[0/90]s&material=as4-3501-6&ply-thickness=0.125&load=1,2,0,0,0,0";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const plyrupt::PageStateReading reading = plyrupt::read_page_state(text);
  require((reading.state || reading.laminate) == reading.refusals.empty());
  require(!(reading.state && reading.laminate));
  const std::string lines = plyrupt::field_refusals_text(reading.refusals);
  std::size_t line_count = 0;
  for (std::size_t at = 0; at < lines.size(); ++line_count) {
    const std::size_t end = lines.find('\n', at);
    require(end != std::string::npos);
    const std::string_view line(lines.data() + at, end - at);
    std::size_t tabs = 0;
    for (const char c : line) tabs += c == '\t' ? 1 : 0;
    require(tabs == 2);
    at = end + 1;
  }
  require(line_count == reading.refusals.size());
  if (reading.laminate && reading.laminate->description.laminate.ply_count() > kMostPlies) {
    return 0;
  }

  plyrupt::PageSession session;
  require(session.set_state(kHeld).empty());
  const std::optional<std::string> held = session.text("laminate-plies");
  require(held.has_value());
  const bool taken = session.set_state(text).empty();
  require(taken == reading.refusals.empty() || reading.laminate);
  if (!taken) {
    require(session.text("laminate-plies") == held);
    return 0;
  }
  const std::string figure =
      session.text(reading.laminate ? "laminate-figure" : "figure").value_or("");
  require(figure.find("<svg") != std::string::npos);
  require(figure.size() >= 7 && figure.compare(figure.size() - 7, 7, "</svg>\n") == 0);
  return 0;
}
