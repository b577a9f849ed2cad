#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace vt::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Lines below this level are not printed; listeners hear them all the same.
void SetPrintedLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line of the log for as long as it lives.
class Listener {
public:
  using Callback = std::function<void(Level, std::string_view)>;

  explicit Listener(Callback callback);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

private:
  Callback _callback;
};

}  // namespace vt::Log
