// Timing of the record layout and the free-form read: one envelope data line
// (angle F5.1, two magnitudes E12.6) written into memory, and one line of
// five strengths read the way the strength file and the dialogue read them.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "textio/layout/layout.h"
#include "textio/layout/line_sink.h"
#include "textio/layout/record_writer.h"
#include "textio/reading/free_form_read.h"
#include "textio/reading/line_source.h"

namespace plyrupt {
namespace {

// Keeps the lines in memory, so the timing is the layout alone.
class MemorySink final : public LineSink {
 public:
  void put_line(std::string_view line) override {
    text_.assign(line);
    text_ += "\r\n";
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

constexpr LayoutItem kDataLine[] = {blanks(1),       fixed(5, 1), blanks(2),
                                    exponent(12, 6), blanks(5),   exponent(12, 6)};

void BM_EnvelopeDataLine(benchmark::State& state) {
  MemorySink sink;
  float angle = 89.5f;
  float positive = 39.5058f;
  float negative = -188.365f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(angle);
    benchmark::DoNotOptimize(positive);
    benchmark::DoNotOptimize(negative);
    write_record(sink, kDataLine, {angle, positive, negative});
    benchmark::DoNotOptimize(sink.text().data());
  }
}
BENCHMARK(BM_EnvelopeDataLine)->Name("record/envelope_data_line");

void BM_FreeFormStrengths(benchmark::State& state) {
  constexpr std::string_view kLine =
      "   1500.00       1200.00       40.0000       200.000       70.0000\n";
  float s[5] = {};
  for (auto _ : state) {
    TextLines source(kLine);
    const int outcome = free_form_read(source, {&s[0], &s[1], &s[2], &s[3], &s[4]});
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_FreeFormStrengths)->Name("free_form_read/five_strengths");

}  // namespace
}  // namespace plyrupt
