// Reading CSV records as a stream: one table of inputs, each read whole and
// again handed over a byte or a few bytes at a time (so every place where a
// piece of input can end is met), against the records worked out by hand
// or the refusal and the line it names. Then the record length limit, met
// exactly and passed by one byte.
#include "textio/reading/csv_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plyrupt {
namespace {

// Hands out the text at most `piece` bytes at a time.
class PieceSource final : public ByteSource {
 public:
  PieceSource(std::string_view text, std::size_t piece) : text_(text), piece_(piece) {}
  std::size_t read_some(char* into, std::size_t size) override {
    const std::size_t n = std::min({size, piece_, text_.size()});
    std::memcpy(into, text_.data(), n);
    text_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view text_;
  std::size_t piece_;
};

using Field = std::pair<std::string, std::string>;  // raw, value

struct Record {
  std::size_t line;
  std::vector<Field> fields;
};

struct Refused {
  std::size_t line;
  std::string reason;
};

struct Case {
  const char* name;
  std::string input;
  std::vector<Record> records;       // before the refusal, if any
  std::optional<Refused> refused{};  // nothing: the input ends after the records
};

// A field without quotes: its raw text is its value.
Field plain(const std::string& text) { return {text, text}; }

const std::string kNotClosed = "a quoted field is not closed";
const std::string kQuoteInside = "a quote inside a field that does not start with one";
const std::string kAfterQuote = "text after the closing quote of a field";

const Case kCases[] = {
    {"two records", "a,b\n1,2\n", {{1, {plain("a"), plain("b")}}, {2, {plain("1"), plain("2")}}}},
    {"no final line end",
     "a,b\n1,2",
     {{1, {plain("a"), plain("b")}}, {2, {plain("1"), plain("2")}}}},
    {"CR LF line ends",
     "a,b\r\n1,2\r\n",
     {{1, {plain("a"), plain("b")}}, {2, {plain("1"), plain("2")}}}},
    {"nothing at all", "", {}},
    {"empty fields", ",,\n\n", {{1, {plain(""), plain(""), plain("")}}, {2, {plain("")}}}},
    {"a comma inside quotes", "\"a,b\",c\n", {{1, {{"\"a,b\"", "a,b"}, plain("c")}}}},
    {"quotes written twice",
     "\"say \"\"hi\"\"\",\"\"\"\"\n",
     {{1, {{"\"say \"\"hi\"\"\"", "say \"hi\""}, {"\"\"\"\"", "\""}}}}},
    {"an empty quoted field", "\"\",x\n", {{1, {{"\"\"", ""}, plain("x")}}}},
    {"line ends inside quotes count as lines",
     "\"x\ny\",z\nnext\n\"p\r\nq\"\r\nlast",
     {{1, {{"\"x\ny\"", "x\ny"}, plain("z")}},
      {3, {plain("next")}},
      {4, {{"\"p\r\nq\"", "p\r\nq"}}},
      {6, {plain("last")}}}},
    {"a quoted field at the very end", "a,\"b\"", {{1, {plain("a"), {"\"b\"", "b"}}}}},
    {"a quoted field before CR LF", "\"a\"\r\nb\n", {{1, {{"\"a\"", "a"}}}, {2, {plain("b")}}}},
    {"a CR not before LF is text", "a\rb,c\n", {{1, {plain("a\rb"), plain("c")}}}},
    {"a byte order mark is kept out of the first value",
     "\xEF\xBB\xBFnx,\"ny\"\n\xEF\xBB\xBF\n",
     {{1, {{"\xEF\xBB\xBFnx", "nx"}, {"\"ny\"", "ny"}}}, {2, {plain("\xEF\xBB\xBF")}}}},
    {"a byte order mark before a quote",
     "\xEF\xBB\xBF\"a,b\"\n",
     {{1, {{"\xEF\xBB\xBF\"a,b\"", "a,b"}}}}},
    {"a byte order mark alone", "\xEF\xBB\xBF", {}},
    {"the start of a byte order mark alone", "\xEF\xBB", {{1, {plain("\xEF\xBB")}}}},
    {"a quote left open", "a\n\"open,\nmore\n", {{1, {plain("a")}}}, Refused{2, kNotClosed}},
    {"a quote inside a plain field",
     "a,b\nx\"y,z\n",
     {{1, {plain("a"), plain("b")}}},
     Refused{2, kQuoteInside}},
    {"text after a closing quote", "\"a\"b\n", {}, Refused{1, kAfterQuote}},
    {"a CR alone after a closing quote", "\"a\"\rb\n", {}, Refused{1, kAfterQuote}},
    {"the line of a record after one of three lines",
     "\"a\n\nb\"\nx\"\n",
     {{1, {{"\"a\n\nb\"", "a\n\nb"}}}},
     Refused{4, kQuoteInside}},
};

// Reads every record of `source` against the case.
void check_case(const Case& c, ByteSource& source) {
  CsvRecordReader reader(source);
  CsvRecord record;
  for (const Record& expected : c.records) {
    const Result<bool> read = reader.next(record);
    ASSERT_TRUE(read.has_value()) << read.error();
    ASSERT_TRUE(*read);
    EXPECT_EQ(record.line, expected.line);
    ASSERT_EQ(record.fields.size(), expected.fields.size());
    for (std::size_t i = 0; i < expected.fields.size(); ++i) {
      EXPECT_EQ(record.fields[i].raw, expected.fields[i].first) << "field " << i;
      EXPECT_EQ(record.fields[i].value, expected.fields[i].second) << "field " << i;
    }
  }
  const Result<bool> last = reader.next(record);
  if (c.refused) {
    ASSERT_FALSE(last.has_value());
    EXPECT_EQ(last.error(), c.refused->reason);
    EXPECT_EQ(record.line, c.refused->line);
  } else {
    ASSERT_TRUE(last.has_value()) << last.error();
    EXPECT_FALSE(*last);
  }
}

TEST(CsvRecords, TableOfInputsWholeAndInPieces) {
  for (const Case& c : kCases) {
    for (const std::size_t piece :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " +
                   (piece == 0 ? std::string("any size") : std::to_string(piece)));
      if (piece == 0) {
        TextSource source(c.input);
        check_case(c, source);
      } else {
        PieceSource source(c.input, piece);
        check_case(c, source);
      }
    }
  }
}

TEST(CsvRecords, ARecordUpToTheLimitAndOneByteMore) {
  // A record of exactly kMaxCsvRecordBytes, its LF included, then a short one.
  const std::string longest(kMaxCsvRecordBytes - 1, 'x');
  const std::string fitting = longest + "\nend\n";
  TextSource fits(fitting);
  CsvRecordReader reader(fits);
  CsvRecord record;
  Result<bool> read = reader.next(record);
  ASSERT_TRUE(read.has_value()) << read.error();
  EXPECT_EQ(record.fields.at(0).value.size(), longest.size());
  read = reader.next(record);
  ASSERT_TRUE(read.has_value() && *read);
  EXPECT_EQ(record.line, 2U);
  EXPECT_EQ(record.fields.at(0).value, "end");

  // One byte more, with and without its line end in sight, quoted or not.
  const std::string inputs[] = {"ok\n" + longest + "y\nend\n", "ok\n" + longest + "yyyy",
                                "ok\n\"" + longest + "\"\n"};
  for (const std::string& input : inputs) {
    TextSource too_long(input);
    CsvRecordReader long_reader(too_long);
    ASSERT_TRUE(*long_reader.next(record));
    const Result<bool> refused = long_reader.next(record);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), "a record longer than 1048576 bytes");
    EXPECT_EQ(record.line, 2U);
  }
}

}  // namespace
}  // namespace plyrupt
