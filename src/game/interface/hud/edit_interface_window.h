#pragma once

#include <vector>

#include "game/interface/windows/game_window.h"
#include "runtime/core/math.h"

namespace vt {

class Rect;

/// A control that the player may move, and its stand-in in the layout editor.
struct EditInterfaceElement {
  static void Describe(Schema<EditInterfaceElement>& schema);

  Ref<Rect> editElement;
  Ref<Rect> originalElement;
  Vec2 resetPosition{0};
};

/// Lets the player drag the display's controls to new places, which are kept across launches.
class EditInterfaceWindow : public GameWindow {
public:
  static void Describe(Schema<EditInterfaceWindow>& schema);

  void ShowWindow();
  void HideWindow();
  void ClickReset();
  void ClickConfirm();

  void SetNewPositionsForElements();
  void SaveInterface();
  /// Ignores a stored layout that is malformed, and entries beyond the last element.
  void LoadInterface();

  std::vector<EditInterfaceElement> elements;
};

}  // namespace vt
