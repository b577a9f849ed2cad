/*
 * Takes known arguments out of a list until `Finish` finds it empty or fails on the first one
 * left. Flags and options should be taken before `TakeLast`, which hands out whatever stands at
 * the end.
 */
#include "runtime/app/command_line.h"

#include <algorithm>

#include "runtime/core/error.h"
#include "runtime/device/device.h"

namespace vt {

bool CommandLine::AnswerQuestions(std::string_view program, std::string_view help) {
  if (TakeFlag("--help")) {
    fmt::print("Usage: {} {}", program, help);
    return true;
  }
  if (TakeFlag("--version")) {
    fmt::print("{} {}\n", program, Device::Version());
    return true;
  }
  return false;
}

// Removes repeats as well, so a flag given twice is no mistake.
bool CommandLine::TakeFlag(std::string_view name) { return std::erase(_arguments, name) > 0; }

std::optional<std::string> CommandLine::TakeOption(std::string_view name) {
  const auto option = std::ranges::find(_arguments, name);
  if (option == _arguments.end()) return {};
  if (option + 1 == _arguments.end()) Fail("{} needs a value.", name);
  // Copied before the erase destroys it. Whatever follows the name counts as its value, even
  // another option.
  std::string value = option[1];
  _arguments.erase(option, option + 2);
  return value;
}

std::optional<std::string> CommandLine::TakeLast() {
  if (_arguments.empty()) return {};
  std::string last = _arguments.back();
  _arguments.pop_back();
  return last;
}

void CommandLine::Finish() const {
  if (!_arguments.empty()) Fail("\"{}\" is not understood; try --help.", _arguments.front());
}

}  // namespace vt
