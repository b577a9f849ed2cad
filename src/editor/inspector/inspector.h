#pragma once

#include <vector>

#include "runtime/scene/component.h"

namespace vt {

class Text;

/// The window that edits the selected object: its transform, and a panel for each kind that it is.
class Inspector : public Component {
public:
  static void Describe(Schema<Inspector>& schema);

  /// In the order in which they were selected, so the primary selection is the last.
  static std::vector<Ref<Object>> Selection();

  void ShowInspector();
  /// Also clears the primary selection.
  void HideInspector();
  /// Sends the whole selection to the trash.
  void ButtonDeleteObject();

  void EnableHotKeys();
  void DisableHotKeys();

  Ref<Text> objNameText;
  Ref<Object> componentsContent;  ///< Its children are the panels; the first is "TRANSFORM".
};

}  // namespace vt
