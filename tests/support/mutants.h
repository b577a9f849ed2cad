#pragma once

#include <gtest/gtest.h>

#include <string>

#include "runtime/core/random.h"

namespace vt {

/// The same in every run, unless --gtest_random_seed=N asks for other faults.
inline RandomStream MutationDice() { return RandomStream(1 + GTEST_FLAG_GET(random_seed)); }

/// An XML text with one random fault: cut short, a byte changed, a line lost or doubled, or, most often, an
/// attribute given an awkward value.
inline std::string Mutant(std::string text, RandomStream& dice) {
  constexpr std::string_view kValues[] = {"",
                                          "0",
                                          "-1",
                                          "1",
                                          "7",
                                          "2147483647",
                                          "-2147483648",
                                          "1E+38",
                                          "-1E+38",
                                          "1E-38",
                                          "99999",
                                          "True",
                                          "False",
                                          "none",
                                          "../..",
                                          "{}",
                                          "[1]",
                                          "(0, 0, 0)",
                                          "(1E+30, -50, 0)"};
  if (text.empty()) return text;
  const size_t at = dice.Index(static_cast<int>(text.size()));
  const size_t line = text.rfind('\n', at) + 1, length = text.find('\n', line) - line;
  switch (dice.Index(12)) {
    case 0: return text.substr(0, at);
    case 1: return text.replace(at, 1, 1, static_cast<char>(dice.Index(256)));
    case 2: return text.erase(line, length);
    case 3: return text.insert(line, text.substr(line, length));
    default:
      const size_t equals = text.find("=\"", at);
      if (equals == text.npos) return text;
      const size_t value = equals + 2;
      return text.replace(value, text.find('"', value) - value, kValues[dice.Index(std::size(kValues))]);
  }
}

}  // namespace vt
