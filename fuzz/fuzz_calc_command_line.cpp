// Fuzz target: arbitrary bytes as plyrupt-calc's command line, read in
// process as the program reads it. The bytes are split at each NUL into
// arguments. The outcome is one of help, version, the materials, a request
// or a usage error that says why; a request holds criteria each once, at least one
// angle, finite numbers and strengths fit to use, and its results come out
// with a row per criterion and angle (or envelope row) in the asked-for form.
// Read a second time, the same command line gives the same outcome: the
// parse starts afresh whatever the last one left in getopt_long's globals.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "calc/calc_modes.h"
#include "calc/calc_options.h"
#include "calc/table_output.h"

namespace {

using plyrupt::CalcOptions;
using plyrupt::CalcRequest;

void require(bool condition) {
  if (!condition) std::abort();
}

bool fit_strength(float value) { return std::isfinite(value) && value > 0.0F; }

std::size_t expected_rows(const CalcRequest& request) {
  if (const auto* angle = std::get_if<plyrupt::AngleMode>(&request.mode)) {
    return request.criteria.size() * angle->degrees.size();
  }
  if (const auto* stress = std::get_if<plyrupt::StressMode>(&request.mode)) {
    return request.criteria.size() * stress->degrees.size();
  }
  return request.criteria.size() * 361;
}

void check_request(const CalcRequest& request) {
  require(!request.criteria.empty());
  for (std::size_t i = 0; i < request.criteria.size(); ++i) {
    require(std::count(request.criteria.begin(), request.criteria.end(), request.criteria[i]) == 1);
  }
  std::vector<float> numbers;
  if (const auto* angle = std::get_if<plyrupt::AngleMode>(&request.mode)) {
    require(!angle->degrees.empty());
    numbers = angle->degrees;
  } else if (const auto* stress = std::get_if<plyrupt::StressMode>(&request.mode)) {
    require(!stress->degrees.empty());
    numbers = stress->degrees;
    numbers.insert(numbers.end(),
                   {stress->stress.sig_xx, stress->stress.sig_yy, stress->stress.tau_xy});
  } else {
    const auto& envelope = std::get<plyrupt::EnvelopeMode>(request.mode);
    numbers = {envelope.load.k1, envelope.load.k2};
  }
  for (const float number : numbers) require(std::isfinite(number));
  if (!request.strengths) return;  // they would come from maxstrs.txt, not read here

  const plyrupt::StrengthSet& s = *request.strengths;
  require(fit_strength(s.sig11_plus) && fit_strength(s.sig11_minus) && fit_strength(s.sig22_plus) &&
          fit_strength(s.sig22_minus) && fit_strength(s.tau12));
  const plyrupt::ResultTable table = plyrupt::compute_results(request, s);
  require(table.rows.size() == expected_rows(request));
  for (const auto& row : table.rows) require(row.size() == table.columns.size());
  std::string text;
  switch (request.format) {
    case plyrupt::OutputFormat::kCsv:
      text = plyrupt::table_csv(table);
      require(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) ==
              table.rows.size() + 1);
      break;
    case plyrupt::OutputFormat::kJson:
      text = plyrupt::table_json(table);
      require(text.starts_with("[") && text.ends_with("]\n"));
      break;
    case plyrupt::OutputFormat::kText:
      text = plyrupt::table_text(table);
      break;
  }
  require(!text.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += static_cast<char>(data[i]);
    }
  }
  if (size == 0) arguments.clear();

  const plyrupt::Result<CalcOptions> options = plyrupt::read_calc_options(arguments);
  // A refusal always says why.
  require(options.has_value() || !options.error().empty());
  if (options) {
    if (const auto* request = std::get_if<CalcRequest>(&*options)) check_request(*request);
  }

  const plyrupt::Result<CalcOptions> again = plyrupt::read_calc_options(arguments);
  require(again.error() == options.error() && again.has_value() == options.has_value());
  if (options) require(again->index() == options->index());
  return 0;
}
