#pragma once

#include "runtime/input/key.h"
#include "runtime/scene/event.h"
#include "runtime/text/text_editor.h"
#include "runtime/ui/control.h"
#include "runtime/ui/typed_text.h"

namespace vt {

/// A control that takes typed text.
class InputField : public Control {
public:
  static void Describe(Schema<InputField>& schema);

  const std::string& text() const { return _text; }
  /// Raises `onChange` when the text changes. Code may set what `kind` would not let a player type.
  void SetText(std::string text);
  void SetTextSilently(std::string text);

  bool TakesFocus() const override { return true; }
  void OnFocus() override;
  void OnBlur() override;

  bool DragsAtOnce() const override { return true; }
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnWheel(PointerEvent& event) override;

  InputKind kind = InputKind::Line;
  int limit = 0;  ///< The most letters that can be typed; 0 for any number.
  Ref<TypedText> label;
  Ref<Object> placeholder;  ///< Shown while the text is empty.
  Ref<Object> focusMark;    ///< Shown while it has the keyboard.
  Event onChange;           ///< Passes the text.
  Event onEndEdit;  ///< Passes the text when it loses the keyboard: Enter, Escape, Tab or a press elsewhere.

private:
  void OnCreate() override;
  void OnFrame() override;

  void ReadShortcuts();
  void ReadCaretKeys();
  void MoveByLines(int lines, bool selecting);
  /// Ctrl goes to the end of the text, Shift selects, each as it stood when the key went down.
  void MoveToLineEdge(int direction, Key key);
  void Show();

  std::string _text;
  TextEditor _editor;
  bool _editing = false;
  std::string _textAtFocus;  ///< What Escape brings back.
  int64_t _focusFrame = 0;
  double _pressedAt = -1;
};

}  // namespace vt
