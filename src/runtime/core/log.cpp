/*
 * Prints each line that reaches the printed level, then passes every line to the listeners unless
 * one is already being notified.
 */
#include "runtime/core/log.h"

#include <vector>

namespace vt::Log {
namespace {

Level printedLevel = Level::Info;

std::vector<const Listener::Callback*>& Callbacks() {
  // Built on first use, so listeners created during static initialisation find it ready.
  static std::vector<const Listener::Callback*> callbacks;
  return callbacks;
}

}  // namespace

void Write(Level level, std::string_view message) {
  if (level >= printedLevel) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
  }

  // A listener that logs must not hear itself without end.
  static bool notifying = false;
  if (notifying) return;
  notifying = true;
  // An index stays usable when a callback adds a listener and the vector moves.
  for (size_t i = 0; i < Callbacks().size(); ++i) {
    try {
      (*Callbacks()[i])(level, message);
    } catch (const std::exception& error) {
      // This nested call prints, but returns before notifying.
      Error("log listener: {}", error.what());
    }
  }
  notifying = false;
}

void SetPrintedLevel(Level level) { printedLevel = level; }

Listener::Listener(Callback callback) : _callback(std::move(callback)) { Callbacks().push_back(&_callback); }

Listener::~Listener() { std::erase(Callbacks(), &_callback); }

}  // namespace vt::Log
