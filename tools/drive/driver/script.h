#pragma once

#include "driver/session.h"

namespace vt {

/// A list of commands, one a line, with # comments and double quotes around blanks.
class Script {
public:
  static Script Load(const Path& file);
  static std::string CommandHelp();

  Script(Path file, std::string text) : _file(std::move(file)), _text(std::move(text)) {}

  /// The options of a first line that begins with "#!".
  std::vector<std::string> options() const;

  /// Throws, naming the line, at the first command that fails.
  void Play(Session& session) const;

private:
  void PlayLine(Session& session, std::string_view line) const;

  Path _file;
  std::string _text;
};

}  // namespace vt
