#pragma once

#include <string_view>

namespace vt {

class Button;
class Text;

/// The typing on a keypad: the code on its display, and the key that confirms it.
class CodeEntry {
public:
  static constexpr size_t kMaxLength = 8;

  CodeEntry(Text& display, Button& confirm) : _display(display), _confirm(confirm) {}

  void Type(std::string_view key) const;
  void Erase() const;
  void Clear() const;

private:
  Text& _display;
  Button& _confirm;
};

}  // namespace vt
