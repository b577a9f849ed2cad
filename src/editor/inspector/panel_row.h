#pragma once

#include <string>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/scene/object.h"

namespace vt {

/// A line of an inspector panel: a caption, a child "Control" and an overlay "STOP". A group of lines has
/// only the overlay, and a bare control is a line too. Nothing that is shown through it raises the control's
/// event.
class PanelRow {
public:
  explicit PanelRow(Object& row) : _row(row) {}

  /// Also takes flags and enumerators: an option, an element, a toggle's state or a typed number.
  template <class Index>
  requires std::is_integral_v<Index> || std::is_enum_v<Index>
  void Show(Index index) const { ShowIndex(static_cast<int>(index)); }
  /// Moves a slider; the label gets one decimal unless its text is given.
  void Show(float value) const;
  void Show(float value, std::string label) const;
  void Show(const std::string& text) const;
  void Show(Color color) const;

  void SetOptions(std::vector<std::string> options) const;
  /// Lists names in a dropdown, and shows the first when `current` is none of them.
  void ShowList(std::vector<std::string> names, std::string_view current) const;
  /// The name chosen in such a list. Its first option stands for `first`, whatever it reads.
  std::string ChosenName(std::string_view first = {}) const;
  /// Gives a selector one element for each colour.
  void ShowPalette(const std::vector<Color>& colors, int current) const;

  void Lock(bool locked) const;

  template <class T>
  T& control() const {
    return _row.At<T>(_row.Find("Control") ? "Control" : ".");
  }

private:
  void ShowIndex(int index) const;

  Object& _row;
};

}  // namespace vt
