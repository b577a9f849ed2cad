#pragma once

#include <string>

#include "runtime/scene/object.h"

namespace vt {

class Button;
class EditorTrashFab;

/// Marks a deleted object, and remembers where it came from.
class EditorTrash : public Component {
public:
  /// Puts the object back at the end of its holder, shown or hidden as its layer is by now.
  void Restore();

  Ref<Object> parent;
  Ref<EditorTrashFab> currTrashFab;
};

/// The row of a deleted object.
class EditorTrashFab : public Component {
public:
  static void Describe(Schema<EditorTrashFab>& schema);

  void Restore();
  void SetLayer(std::string name);

  Ref<EditorTrash> targetTrash;
  std::string layer;
};

/// Keeps deleted objects outside the level, from where they can be put back.
class EditorTrashWindow : public Component {
public:
  static void Describe(Schema<EditorTrashWindow>& schema);

  /// Takes a placed object out of the level and of the selection. One that is here already stays as it is.
  void AddTrash(Object& placed);
  /// Puts back the object that was deleted last.
  void UndoTrashItem();
  void ClearTrash();

  void SwitchWindow() { object().SetActive(!object().active()); }
  void ShowWindow() { object().Show(); }
  void HideWindow() { object().Hide(); }

  Ref<Object> content;  ///< The rows, oldest first.
  Ref<Object> trashFab;
  Ref<Button> buttonUndo;
  Ref<Object> trashParent;  ///< Inactive.
};

}  // namespace vt
