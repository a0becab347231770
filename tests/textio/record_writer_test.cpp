// Composing lines from a layout and its values: k slashes make k + 1 lines,
// empty lines wherever nothing stands between two boundaries, every blank of
// a text kept, each line handed over as soon as it ends.
#include "textio/layout/record_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "textio/layout/layout.h"
#include "textio/layout/line_sink.h"
#include "textio/system/fatal.h"

namespace plyrupt {
namespace {

// Keeps every line it is handed; refuses the line numbered `refuse_at`.
class RecordingSink final : public LineSink {
 public:
  // Lines are numbered from 1, so the default of 0 matches no line and the sink accepts
  // everything.
  explicit RecordingSink(std::size_t refuse_at = 0) : refuse_at_(refuse_at) {}
  void put_line(std::string_view line) override {
    // The check comes before the line is stored, so a refused line never shows up in lines.
    if (lines.size() + 1 == refuse_at_) throw Fatal("test: refused");
    lines.emplace_back(line);
  }
  std::vector<std::string> lines;

 private:
  std::size_t refuse_at_;
};

using Lines = std::vector<std::string>;

constexpr LayoutItem kSlashAlone[] = {kSlash};
constexpr LayoutItem kSlashThenX[] = {kSlash, text("X")};
constexpr LayoutItem kXThenSlash[] = {text("X"), kSlash};
constexpr LayoutItem kCriterion[] = {kSlash,
                                     text(" EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO")};
constexpr LayoutItem kConfirm[] = {kSlash, text("   ES CORRECTO (S/N)?"), kSlash};
// Seven slashes give eight lines. The pairs at the start and end each leave two empty lines there,
// while the pair in the middle leaves one between the texts.
constexpr LayoutItem kErrorBlock[] = {
    kSlash,
    kSlash,
    text("    ****ERROR!****"),
    kSlash,
    kSlash,
    text("  DEBE DEFINIR EL TIPO DE FALLO A CONSIDERAR"),
    kSlash,
    text("  INTRODUCIENDO UNO DE LOS SIGUIENTES NUMEROS: 1, 2, O 3"),
    kSlash,
    kSlash};
// The text ends in a blank, so trimming line ends would make the comparison fail.
constexpr LayoutItem kTrailingBlank[] = {
    text("   2 = GENERAR UN ARCHIVO DE DATOS PARA PODER CREAR ")};
// The widths 1 + 5 + 2 + 12 + 5 + 12 add up to a line of 37 characters, and the three fields take
// three values.
constexpr LayoutItem kDataLine[] = {blanks(1),       fixed(5, 1), blanks(2),
                                    exponent(12, 6), blanks(5),   exponent(12, 6)};
// Values are taken in field order across the slash: 0.5 goes to the first line and 30.0 to the
// second. The blank after "K =" comes from the six-wide field, which holds " 0.500".
constexpr LayoutItem kTwoLinesOfFields[] = {text("K ="),     fixed(6, 3), kSlash,
                                            text("THETA ="), fixed(6, 1), text(" GRADOS")};

TEST(RecordWriter, ComposesLinesByTheLineRules) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each picks its own
    // layout and values.
    void (*write)(LineSink&);
    Lines lines;
  };
  const Case cases[] = {
      {"no items", [](LineSink& s) { write_record(s, Layout{}); }, {""}},
      {"/ alone", [](LineSink& s) { write_record(s, kSlashAlone); }, {"", ""}},
      {"(/,'X')", [](LineSink& s) { write_record(s, kSlashThenX); }, {"", "X"}},
      {"('X',/)", [](LineSink& s) { write_record(s, kXThenSlash); }, {"X", ""}},
      {"criterion",
       [](LineSink& s) { write_record(s, kCriterion); },
       {"", " EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO"}},
      {"confirmation",
       [](LineSink& s) { write_record(s, kConfirm); },
       {"", "   ES CORRECTO (S/N)?", ""}},
      {"error block",
       [](LineSink& s) { write_record(s, kErrorBlock); },
       {"", "", "    ****ERROR!****", "", "  DEBE DEFINIR EL TIPO DE FALLO A CONSIDERAR",
        "  INTRODUCIENDO UNO DE LOS SIGUIENTES NUMEROS: 1, 2, O 3", "", ""}},
      {"trailing blank",
       [](LineSink& s) { write_record(s, kTrailingBlank); },
       {"   2 = GENERAR UN ARCHIVO DE DATOS PARA PODER CREAR "}},
      {"data line",
       [](LineSink& s) {
         // -37.5 fills all five columns, so the single blank before it is the layout's own. -1500
         // fits twelve columns only as "-.150000E+04", without the leading 0.
         write_record(s, kDataLine, {-37.5F, 1500.0F, -1500.0F});
       },
       {" -37.5  0.150000E+04     -.150000E+04"}},
      {"fields on two lines",
       [](LineSink& s) {
         write_record(s, kTwoLinesOfFields, {0.5F, 30.0F});
       },
       {"K = 0.500", "THETA =  30.0 GRADOS"}},
  };
  for (const Case& c : cases) {
    // A fresh sink for each case keeps lines of earlier cases out of the comparison.
    RecordingSink sink;
    c.write(sink);
    EXPECT_EQ(sink.lines, c.lines) << c.name;
  }
}

// Both records go to one stream, and the last line of the first is terminated too, so the second
// starts on a line of its own. Eight lines and then two make ten CR LF pairs.
TEST(RecordWriter, EveryLineEndsWithCarriageReturnAndLineFeed) {
  std::ostringstream out;
  ConsoleOutput console(out);
  write_record(console, kErrorBlock);
  write_record(console, kSlashThenX);
  EXPECT_EQ(out.str(),
            "\r\n\r\n    ****ERROR!****\r\n\r\n  DEBE DEFINIR EL TIPO DE FALLO A CONSIDERAR\r\n"
            "  INTRODUCIENDO UNO DE LOS SIGUIENTES NUMEROS: 1, 2, O 3\r\n\r\n\r\n"
            "\r\nX\r\n");
}

TEST(RecordWriter, HandsEachLineOverAsSoonAsItEnds) {
  // The third line is refused: the first two are already at the destination.
  RecordingSink sink(3);
  // The two leading slashes end two empty lines, so the third line is the "****ERROR!****" text.
  // The sink's Fatal must reach the caller through write_record.
  EXPECT_THROW(write_record(sink, kErrorBlock), Fatal);
  EXPECT_EQ(sink.lines, (Lines{"", ""}));
}

}  // namespace
}  // namespace plyrupt
