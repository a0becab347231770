// Fuzz target: arbitrary bytes as the load-case table that plyrupt-calc
// --loads - reads on standard input, through the whole run in-process (the
// record reader, the table's columns, the number reading, the library's
// many-load-case call and the writer), and as the stress-case table of
// --stress-file -, which shares the reader and the loop. Each run either
// answers every row, one output record per row and criterion after the
// header, with nothing on standard error; or refuses with status 2 and one
// line that names the option and a line number. A second run gives the same
// bytes and status.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_command.h"
#include "textio/reading/csv_records.h"
#include "textio/system/byte_source.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// The two tables, each read by every criterion: a [0/90]s cross-ply's
// loads, and stress states at 30 degrees where the table has no angle.
struct Table {
  std::vector<std::string> arguments;
  std::string_view option;
};
const Table kTables[] = {
    {{"--layup", "[0/90]s", "--stiffness", "100,10,5,0", "--strengths", "1000,800,20,100,40",
      "--ply-thickness", "1", "--expansion", "0,0.011", "--loads", "-"},
     "--loads"},
    {{"--strengths", "1500,1200,40,200,70", "--angle", "30", "--stress-file", "-"},
     "--stress-file"},
};
constexpr std::size_t kCriteria = 3;

struct Run {
  int status;
  std::string out;
  std::string err;
};

Run run(const Table& table, std::string_view input) {
  plyrupt::TextSource source(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = plyrupt::run_calc_command(table.arguments, source, out, err);
  return {status, out.str(), err.str()};
}

// The records of a text the reader takes whole.
std::size_t record_count(std::string_view text) {
  plyrupt::TextSource source(text);
  plyrupt::CsvRecordReader reader(source);
  plyrupt::CsvRecord record;
  std::size_t count = 0;
  for (;;) {
    const plyrupt::Result<bool> read = reader.next(record);
    require(read.has_value());
    if (!*read) return count;
    ++count;
  }
}

void check(const Table& table, std::string_view input) {
  const Run first = run(table, input);
  const Run second = run(table, input);
  require(first.status == second.status && first.out == second.out && first.err == second.err);
  if (first.status == 0) {
    require(first.err.empty());
    // Every record of a table that was answered whole reads back, and the
    // output holds the header and a record per row and criterion.
    const std::size_t rows = record_count(input) - 1;
    require(record_count(first.out) == 1 + rows * kCriteria);
    return;
  }
  require(first.status == 2);
  const std::string opening = "plyrupt-calc: " + std::string(table.option) + ": line ";
  require(first.err.starts_with(opening));
  const std::size_t digits = first.err.find_first_not_of("0123456789", opening.size());
  require(digits > opening.size() && digits != std::string::npos);
  require(first.err.compare(digits, 2, ": ") == 0);
  require(first.err.find('\n') == first.err.size() - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const Table& table : kTables) check(table, input);
  return 0;
}
