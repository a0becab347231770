// A value, or why there is none. Whatever reads outside input (an option of
// plyrupt-calc, a field of the page, a keyword of the Python module, a file)
// returns one: the value when the input is good, and otherwise the one line
// that tells a user what is wrong ("SIG22(+) must be a positive number, not
// 0"). Nothing is thrown; the caller must look at the outcome.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace plyrupt {

// Why there is no value.
struct Refusal {
  // One line in English for a user, without the name of the program.
  std::string reason;
  // What kind of fault it is, as a word a front end can say in its own
  // language: "missing", "not-a-number", "too-large", "count",
  // "not-positive", "unknown-word", "conflict", "not-allowed"; empty where
  // none of these applies.
  std::string_view fault{};
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit
  Result(Refusal refusal)                                                  // NOLINT: implicit
      : outcome_(std::in_place_index<1>, std::move(refusal)) {}

  [[nodiscard]] bool has_value() const noexcept { return outcome_.index() == 0; }
  explicit operator bool() const noexcept { return has_value(); }

  // The value; only where there is one.
  [[nodiscard]] const T& value() const& { return std::get<0>(outcome_); }
  [[nodiscard]] T& value() & { return std::get<0>(outcome_); }
  [[nodiscard]] T&& value() && { return std::get<0>(std::move(outcome_)); }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  // Why there is no value; an empty refusal where there is one.
  [[nodiscard]] const Refusal& refusal() const noexcept {
    static const Refusal kNone{};
    return has_value() ? kNone : std::get<1>(outcome_);
  }
  [[nodiscard]] const std::string& error() const noexcept { return refusal().reason; }

 private:
  std::variant<T, Refusal> outcome_;
};

// The refusal with `context` put before its reason: "--strengths: " + reason.
[[nodiscard]] inline Refusal in_context(std::string_view context, const Refusal& refusal) {
  return {std::string(context) + refusal.reason, refusal.fault};
}

}  // namespace plyrupt
