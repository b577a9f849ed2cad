#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace vt {

/// A broken link, a bad index or bad data. The runtime logs it where it called in, and the frame goes on.
class Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// An error whose message already begins with a file and a line.
class FileError : public Error {
public:
  using Error::Error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vt
