/*
 * Lets a player edit a string with keyboard, mouse and clipboard. Focus starts an edit and loads
 * the rules into the text editor; key and pointer handlers then change that editor, and OnFrame
 * copies its value back through SetText, which raises onChange. Show brings the label,
 * placeholder, mark and cursor into line with the state, so it has to follow a change to the text,
 * caret or focus. Losing focus ends the edit and raises onEndEdit.
 */
#include "runtime/ui/input_field.h"

#include "runtime/device/device.h"
#include "runtime/input/input.h"
#include "runtime/scene/schema.h"
#include "runtime/scene/time.h"
#include "runtime/ui/interface.h"

namespace vt {
namespace {

constexpr double kDoubleClickSeconds = 0.35;
constexpr float kLinesPerNotch = 2;

using Step = TextEditor::Step;

/// Ctrl as it stood when the key went down.
Step StepOf(Key key) { return Input::Repeated(key, Key::Ctrl) ? Step::Word : Step::Letter; }

// Alt is ruled out because Windows reports AltGr as Ctrl with Alt, and that chord types letters on
// many layouts.
bool Shortcut(Key key) { return Input::Pressed(key, Key::Ctrl) && !Input::Pressed(key, Key::Alt); }

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
  schema.Base<Control>().Property<&InputField::text, &InputField::SetTextSilently>("text");
  schema.Field<&InputField::kind>("kind").Field<&InputField::limit>("limit").Field<&InputField::label>(
      "label");
  schema.Field<&InputField::placeholder>("placeholder").Field<&InputField::focusMark>("focusMark");
  schema.Field<&InputField::onChange>("onChange").Field<&InputField::onEndEdit>("onEndEdit");
  schema.Method<&InputField::SetText>("SetText");
}

void InputField::OnCreate() {
  label->wrap = kind == InputKind::Lines;
  Show();
}

void InputField::SetText(std::string text) {
  if (text == _text) return;
  SetTextSilently(std::move(text));
  onChange.Invoke(_text);
}

void InputField::SetTextSilently(std::string text) {
  _text = std::move(text);
  _editor.Reset(_text);
  // Before the object is in the scene the text is only stored; OnCreate shows it.
  if (object().inScene()) Show();
}

void InputField::Show() {
  label->text = _text;
  if (placeholder) placeholder->SetActive(_text.empty());
  if (focusMark) focusMark->SetActive(_editing);
  if (_editing) {
    label->ShowCursor({_editor.Caret(), _editor.SelectionBegin(), _editor.SelectionEnd()});
  } else {
    label->HideCursor();
  }
}

void InputField::OnFocus() {
  _editing = true;
  _textAtFocus = _text;
  _focusFrame = Time::Frame();
  // The editor gets copies, so a change to kind or limit during an edit reaches it at the next
  // focus.
  _editor.kind = kind;
  _editor.limit = limit;
  _editor.SelectAll();
  Show();
}

void InputField::OnBlur() {
  _editing = false;
  Show();
  onEndEdit.Invoke(_text);
}

void InputField::OnPointerDown(PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!Usable()) return;
  Interface::Focus(this);
  const int index = label->IndexAt(event.position);
  // The exchange stores this press and yields the one before: presses at 5.0 and 5.2 are 0.2 apart
  // and count as double. The initial -1 keeps a first press from counting, as the difference is
  // then at least 1.
  const bool doubled = Time::RealNow() - std::exchange(_pressedAt, Time::RealNow()) < kDoubleClickSeconds;
  // The press that enters a single line selects all of it, ready to be typed over.
  if (_focusFrame == Time::Frame() && kind != InputKind::Lines) return;
  if (doubled) {
    _editor.SelectWordAt(index);
  } else {
    _editor.MoveTo(index, Input::Held(Key::Shift) || Input::Pressed(MouseButton::Left, Key::Shift));
  }
  Show();
}

void InputField::OnDrag(PointerEvent& event) {
  if (!_editing) return event.PassOn();
  // By the time a drag is noticed the pointer has moved, so the selection is anchored where the
  // press began.
  if (event.dragBegins) _editor.MoveTo(label->IndexAt(event.pressPosition), false);
  _editor.MoveTo(label->IndexAt(event.position), true);
  Show();
}

void InputField::OnWheel(PointerEvent& event) {
  if (!label->ScrollLines(-event.wheel * kLinesPerNotch)) event.PassOn();
}

void InputField::OnFrame() {
  if (!_editing) return;
  if (Input::Pressed(Key::Escape)) {
    SetText(_textAtFocus);
    return Interface::Focus(nullptr);
  }

  // The comparison covers the caret and selection as well as the text, so a mere caret move also
  // refreshes the label; SetText raises nothing when the text is equal.
  const TextEditor before = _editor;
  _editor.Insert(Input::TypedText());
  if (kind == InputKind::Lines && Input::Repeated(Key::Enter)) _editor.Insert("\n");
  if (Input::Repeated(Key::Backspace)) _editor.Erase(-1, StepOf(Key::Backspace));
  if (Input::Repeated(Key::Delete)) _editor.Erase(1, StepOf(Key::Delete));
  ReadShortcuts();
  ReadCaretKeys();
  if (_editor != before) {
    SetText(_editor.Value());
    Show();
  }
  // Tested again, since a listener of onChange may have taken the focus away.
  if (_editing && kind != InputKind::Lines && Input::Pressed(Key::Enter)) Interface::Focus(nullptr);
}

void InputField::ReadShortcuts() {
  if (Shortcut(Key::A)) _editor.SelectAll();
  if (Input::Repeated(Key::V, Key::Ctrl) && !Input::Repeated(Key::V, Key::Alt))
    _editor.Insert(Device::Clipboard());
  // Copying with nothing selected leaves the clipboard as it was.
  if (!_editor.HasSelection()) return;
  if (Shortcut(Key::C) || Shortcut(Key::X)) Device::SetClipboard(_editor.Selected());
  if (Shortcut(Key::X)) _editor.Erase(1, Step::Letter);
}

void InputField::ReadCaretKeys() {
  const auto selecting = [](Key key) { return Input::Repeated(key, Key::Shift); };
  if (Input::Repeated(Key::Left)) _editor.Move(-1, StepOf(Key::Left), selecting(Key::Left));
  if (Input::Repeated(Key::Right)) _editor.Move(1, StepOf(Key::Right), selecting(Key::Right));
  if (Input::Repeated(Key::Up)) MoveByLines(-1, selecting(Key::Up));
  if (Input::Repeated(Key::Down)) MoveByLines(1, selecting(Key::Down));
  if (Input::Pressed(Key::Home)) MoveToLineEdge(-1, Key::Home);
  if (Input::Pressed(Key::End)) MoveToLineEdge(1, Key::End);
}

void InputField::MoveByLines(int lines, bool selecting) {
  const TextLayout& layout = label->ShownLayout();
  const TextLayout::Span caret = layout.Caret(_editor.Caret());
  // Half the caret's size is the middle of its line, so one line down is 1.5 sizes from the corner
  // and one line up is -0.5.
  _editor.MoveTo(layout.IndexAt(caret.corner + caret.size * (0.5f + static_cast<float>(lines))), selecting);
}

void InputField::MoveToLineEdge(int direction, Key key) {
  const bool selecting = Input::Pressed(key, Key::Shift);
  if (Input::Pressed(key, Key::Ctrl)) return _editor.MoveTo(direction < 0 ? 0 : _editor.Length(), selecting);
  const TextLayout& layout = label->ShownLayout();
  const TextLayout::Line& line = layout.LineAt(_editor.Caret());
  // When the index at the line's end already belongs to the next line, End stops one short to stay
  // on this one. Lines are told apart by address.
  const bool wraps = &layout.LineAt(line.end) != &line;
  _editor.MoveTo(direction < 0 ? line.begin : line.end - (wraps ? 1 : 0), selecting);
}

}  // namespace vt
