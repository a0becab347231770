// A helper program of the tests, built only into the WebAssembly build: reads
// texts, one a line, from standard input and writes for each the line of
// tests/support/decimal_texts.h for what the number reader made of it, so
// that a native test can hold it against std::from_chars.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <system_error>

#include "textio/layout/decimal_number.h"

namespace {

const char* error_name(std::errc error) {
  if (error == std::errc()) return "ok";
  if (error == std::errc::invalid_argument) return "invalid";
  if (error == std::errc::result_out_of_range) return "range";
  return "error";
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::string text;
  while (std::getline(std::cin, text)) {
    float single = 42.25f;
    double twice = 42.25;
    const char* const first = text.data();
    const char* const last = first + text.size();
    const auto f = plyrupt::decimal_from_chars(first, last, single);
    const auto d = plyrupt::decimal_from_chars(first, last, twice);
    std::uint32_t single_bits = 0;
    std::uint64_t double_bits = 0;
    std::memcpy(&single_bits, &single, sizeof single);
    std::memcpy(&double_bits, &twice, sizeof twice);
    char line[96];
    std::snprintf(line, sizeof line, "%x %td %s %llx %td %s\n", single_bits, f.ptr - first,
                  error_name(f.ec), static_cast<unsigned long long>(double_bits), d.ptr - first,
                  error_name(d.ec));
    std::cout << line;
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
