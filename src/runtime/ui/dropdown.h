#pragma once

#include <string>
#include <vector>

#include "runtime/scene/event.h"
#include "runtime/ui/control.h"

namespace vt {

class Rect;
class ScrollView;
class Text;

/// A control that shows one of several options, and all of them in a list when clicked.
class Dropdown : public Control {
public:
  static void Describe(Schema<Dropdown>& schema);

  const std::vector<std::string>& options() const { return _options; }
  /// Replaces the options and silently chooses the first.
  void SetOptions(std::vector<std::string> options);
  void AddOption(std::string option);
  void RenameOption(int index, std::string option);

  /// The index of the chosen option.
  int value() const;
  /// Its text; empty when there are no options.
  std::string chosen() const;
  /// Clamps the index, and raises `onChange` when that changes the choice.
  void SetValue(int value);
  void SetValueSilently(int value);

  bool isOpen() const { return _open; }
  void Open();
  void Close();

  void OnPointerClick(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnWheel(PointerEvent& event) override;

  Ref<Text> caption;
  Ref<Object>
      popup;  ///< Shown while open: a canvas of its own, with a backdrop that catches presses elsewhere.
  Ref<Rect> panel;  ///< In the popup: what is sized and placed, with a scroll view in it.
  Ref<Object> row;  ///< Hidden in the scrolled content, and copied for each option: a toggle with a text.
  float listHeight = 360;  ///< The most that the panel takes.
  Event onChange;          ///< Passes the index.
  Event onChoose;          ///< Passes the index of a clicked row, even of the one that was chosen before.

private:
  void OnCreate() override { ShowChoice(); }
  void OnDisable() override { Close(); }
  void OnFrame() override;

  void ShowChoice();
  void AddRow(int index);
  void PlacePanel(const ScrollView& view);

  std::vector<std::string> _options;
  int _value = 0;  ///< Clamped when read, so that content may name the value before the options.
  bool _open = false;
  std::vector<Ref<Object>> _rows;
};

}  // namespace vt
