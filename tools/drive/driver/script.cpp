/*
 * Reads a script line by line, cuts each line into tokens and runs the command that the first one
 * names. Commands come from three families and are checked against their own usage texts before
 * they run. An include plays another script in the same session, so what it leaves behind carries
 * over.
 */
#include "driver/script.h"

#include <algorithm>

#include "driver/command.h"

namespace vt {
namespace {

std::vector<Command> AllCommands() {
  std::vector<Command> commands;
  for (const auto family : {InputCommands(), HeroCommands(), StateCommands()})
    commands.insert(commands.end(), family.begin(), family.end());
  return commands;
}

std::vector<std::string> Tokens(std::string_view line) {
  std::vector<std::string> tokens;
  // A # starts a comment only where a token would begin; inside a token or quotes it is text.
  while (!(line = Trim(line)).empty() && !line.starts_with('#')) {
    const bool quoted = line.starts_with('"');
    // A bare token may run to the end of the line, so `min` replaces npos there. Only an open
    // quote can still give npos.
    const size_t end = quoted ? line.find('"', 1) : std::min(line.find_first_of(" \t"), line.size());
    if (end == line.npos) Fail("a quote is not closed");
    // `quoted` counts as 0 or 1 to step over the quotes: for "a b" the end is 4, the token is the
    // 3 characters from 1, and 5 are removed.
    tokens.emplace_back(line.substr(quoted, end - quoted));
    line.remove_prefix(end + quoted);
  }
  return tokens;
}

bool Accepts(const Command& command, size_t count) {
  const auto words = Words(command.usage);
  const size_t optional =
      std::ranges::count_if(words, [](std::string_view word) { return word.starts_with('['); });
  // "click PATH [BUTTON]" has three words, one of them optional, so it takes one or two arguments.
  // A usage ending in "..." has no upper limit.
  return count >= words.size() - 1 - optional && (count < words.size() || command.usage.ends_with("..."));
}

}  // namespace

Script Script::Load(const Path& file) {
  auto text = Files::Read(file);
  if (!text) Fail("{} cannot be read", file.string());
  return {file, std::move(*text)};
}

std::string Script::CommandHelp() {
  std::string help =
      fmt::format("  {:<28}{}\n", "include FILE", "plays another script, named from this one's folder");
  for (const Command& command : AllCommands())
    help += fmt::format("  {:<28}{}\n", command.usage, command.help);
  return help;
}

std::vector<std::string> Script::options() const {
  return _text.starts_with("#!") ? Tokens(Split(_text, '\n')[0].substr(2)) : std::vector<std::string>{};
}

void Script::Play(Session& session) const {
  int number = 0;
  for (const std::string_view line : Split(_text, '\n')) {
    ++number;
    try {
      PlayLine(session, line);
      // Within the try, so a failure found in the log is reported with the line that was just
      // played.
      session.CheckLog();
    } catch (const std::exception& error) {
      Fail("{}:{}: {}: {}", _file.string(), number, line, error.what());
    }
  }
}

void Script::PlayLine(Session& session, std::string_view line) const {
  const std::vector<std::string> tokens = Tokens(line);
  if (tokens.empty()) return;
  // Not in the command tables, because it needs this script's own folder. A failure inside is
  // wrapped once more by the outer Play, so the message names both lines.
  if (tokens.size() == 2 && tokens[0] == "include")
    return Load(_file.parent_path() / tokens[1]).Play(session);

  for (const Command& command : AllCommands()) {
    if (Words(command.usage)[0] != tokens[0]) continue;
    if (!Accepts(command, tokens.size() - 1)) Fail("this should read \"{}\"", command.usage);
    return command.run(session, Arguments(tokens).subspan(1));
  }
  Fail("there is no such command");
}

}  // namespace vt
