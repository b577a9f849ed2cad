#pragma once

#include "runtime/scene/component.h"

namespace vt {

class EditorAmbienceColor;
class EditorBattleArenas;
class EditorDialogues;
class EditorDocuments;
class EditorGlobalVars;
class EditorQuests;
class EditorTeleports;

/// The panel that holds the content editors.
class ResourcesPanel : public Component {
public:
  static void Describe(Schema<ResourcesPanel>& schema);

  void SwitchPanel();
  void ShowPanel();
  void HidePanel();
  /// Makes every list show what the level and the project hold now.
  void UpdateLists();

  Ref<EditorGlobalVars> editorGlobalVars;
  Ref<EditorAmbienceColor> editorAmbienceColor;
  Ref<EditorBattleArenas> editorBattleArenas;
  Ref<EditorQuests> editorQuests;
  Ref<EditorDialogues> editorDialogues;
  Ref<EditorDocuments> editorDocuments;
  Ref<EditorTeleports> editorTeleports;
  Ref<Object> headerButton;
};

}  // namespace vt
