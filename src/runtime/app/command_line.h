#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vt {

/// A program's arguments, taken out one by one. A mistake throws.
class CommandLine {
public:
  CommandLine(int count, char** arguments) : _arguments(arguments + 1, arguments + count) {}
  explicit CommandLine(std::vector<std::string> arguments) : _arguments(std::move(arguments)) {}

  /// Answers --help and --version. Returns whether it did.
  bool AnswerQuestions(std::string_view program, std::string_view help);

  bool TakeFlag(std::string_view name);
  std::optional<std::string> TakeOption(std::string_view name);
  std::optional<std::string> TakeLast();
  /// Throws when anything has not been taken.
  void Finish() const;

private:
  std::vector<std::string> _arguments;
};

}  // namespace vt
