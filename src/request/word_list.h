// The words a reader knows, as a refusal lists them: "tsai-hill, tsai-wu".
#pragma once

#include <string>
#include <string_view>

namespace plyrupt {

// The word of each entry of a table (`word_of(entry)`), joined by ", ".
template <typename Table, typename WordOf>
std::string comma_list(const Table& table, WordOf word_of) {
  std::string words;
  for (const auto& entry : table) {
    if (!words.empty()) words += ", ";
    words += std::string_view(word_of(entry));
  }
  return words;
}

}  // namespace plyrupt
