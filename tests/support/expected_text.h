// The text a user of plyrupt should see, written out by hand from the
// program's message texts: the banner, every block of the dialogue, the
// single-angle report, the envelope file's header lines and the closing
// pause. A block is a list of lines without their line ends; joined() gives
// the bytes, each line followed by CR LF. Numeric fields are passed in as the
// text they must show, or as about(value) where only five significant digits
// of the value are known (the criteria's hand-worked values).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace plyrupt::test {

using Lines = std::vector<std::string>;

Lines operator+(Lines first, const Lines& second);

// Every line followed by CR LF.
std::string joined(const Lines& lines);

// Stands for one E12.6 field whose value is `value` within the relative
// `tolerance`; lines_match() checks the field's form and value.
inline constexpr double kFiveDigits = 1e-4;  // hand-worked values to five digits
inline constexpr double kSixDigits = 1e-5;   // an E12.6 field against the float it shows
std::string about(double value, double tolerance = kFiveDigits);

// The five strength fields in the order SIG11(+), SIG11(-), SIG22(+),
// SIG22(-), TAU12, and the six results SIGxx(+), SIGxx(-), SIGyy(+),
// SIGyy(-), TAUxy(+), TAUxy(-).
using StrengthFields = std::array<std::string, 5>;
using ResultFields = std::array<std::string, 6>;

// 1500, 1200, 40, 200, 70 as E12.6 fields, and as the strength record.
// Inline, so that they are ready before any test table that uses them.
inline const StrengthFields kReferenceFields = {"0.150000E+04", "0.120000E+04", "0.400000E+02",
                                                "0.200000E+03", "0.700000E+02"};
inline const std::string kReferenceRecord =
    "   1500.000       1200.000       40.00000       200.0000       70.00000    ";

// --- The run ---
Lines banner();  // 23 lines
Lines closing_pause();

// --- The dialogue ---
Lines source_question();
Lines answer_error();
Lines missing_file();
Lines sig11_prompt();
Lines sig22_prompt();
Lines tau12_prompt();
Lines value_error();
Lines entry_error();
Lines strengths_display(const StrengthFields& fields);
Lines confirmation();
Lines analysis_menu();
Lines analysis_error();
Lines angle_prompt();
Lines angle_error();
Lines angle_echo(const std::string& degrees_f61);
Lines envelope_menu();
Lines envelope_error();
Lines k_prompt();
Lines k1_prompt();
Lines k2_prompt();
Lines ratio_error();
Lines shear_ratio_error();
Lines criterion_menu();
Lines criterion_error();

// --- Analysis 1: "Answer.txt" and the console ---
Lines report_title(const std::string& degrees_f61);
Lines report_criterion(int criterion_number);
Lines report_strengths(const StrengthFields& fields);
Lines results_block(const std::string& degrees_f61, const ResultFields& results);
Lines report_saved();
// The 22 lines of "Answer.txt".
Lines answer_file(const std::string& degrees_f61, int criterion_number,
                  const StrengthFields& strengths, const ResultFields& results);
// The 16 console lines of the analysis.
Lines single_angle_console(const std::string& degrees_f61, const ResultFields& results);

// --- Analysis 2: "Envelop.txt" and the console ---
Lines envelope_title();
// k and k2 are the F6.3 texts; types 1 to 3 take none.
std::string envelope_header(int envelope_type, const std::string& k_f63 = "",
                            const std::string& k2_f63 = "");
Lines envelope_criterion(int criterion_number);
Lines envelope_columns(int envelope_type);
Lines envelope_saved();

}  // namespace plyrupt::test
