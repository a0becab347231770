// A strict reader of JSON text for the tests of plyrupt-calc's JSON output:
// it accepts only what the JSON grammar allows (no NaN, no Infinity, no
// trailing commas, nothing after the value), and keeps each number's text so
// that a test can read it back to a float and compare it bit for bit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plyrupt::test {

struct JsonValue {
  enum class Kind { kNull, kTrue, kFalse, kNumber, kString, kArray, kObject } kind = Kind::kNull;
  std::string text;                                        // a number's text, or a string's value
  std::vector<JsonValue> items;                            // an array's items
  std::vector<std::pair<std::string, JsonValue>> members;  // an object's members, in order
};

// The value of the whole text, or nothing when it is not JSON.
std::optional<JsonValue> read_json(std::string_view text);

}  // namespace plyrupt::test
