/*
 * Opens and closes the panel of content editors and refreshes their lists. SwitchPanel chooses
 * between ShowPanel and HidePanel by whether the panel's own object is active, so there is no flag
 * to keep in step. Both also switch the first child of the header button, which is therefore
 * visible along with the panel. Neither reloads a list; that is left to UpdateLists.
 */
#include "editor/frame/resources_panel.h"

#include "editor/frame/engine.h"
#include "editor/inspector/hierarchy_window.h"
#include "editor/placement/designer_panel.h"
#include "editor/placement/editor_level_layers.h"
#include "editor/resources/editor_ambience_color.h"
#include "editor/resources/editor_battle_arenas.h"
#include "editor/resources/editor_dialogues.h"
#include "editor/resources/editor_documents.h"
#include "editor/resources/editor_global_vars.h"
#include "editor/resources/editor_quests.h"
#include "editor/resources/editor_teleports.h"
#include "runtime/scene/scene.h"

namespace vt {

void ResourcesPanel::Describe(Schema<ResourcesPanel>& schema) {
  using Panel = ResourcesPanel;
  schema.Field<&Panel::editorGlobalVars>("editorGlobalVars").Field<&Panel::editorQuests>("editorQuests");
  schema.Field<&Panel::editorAmbienceColor>("editorAmbienceColor");
  schema.Field<&Panel::editorBattleArenas>("editorBattleArenas");
  schema.Field<&Panel::editorDialogues>("editorDialogues").Field<&Panel::editorDocuments>("editorDocuments");
  schema.Field<&Panel::editorTeleports>("editorTeleports").Field<&Panel::headerButton>("headerButton");
  schema.Method<&Panel::SwitchPanel>("SwitchPanel").Method<&Panel::HidePanel>("HidePanel");
}

void ResourcesPanel::SwitchPanel() { object().active() ? HidePanel() : ShowPanel(); }

/// It fills the middle of the screen; the windows at the sides would hide its outer lists.
void ResourcesPanel::ShowPanel() {
  Engine& engine = *Engine::Instance();
  engine.designerPanel->HidePanel();
  engine.levelLayersPanel->HideWindow();
  engine.hierarchyWindow->HideWindow();
  engine.ClearSelection();
  object().Show();
  headerButton->Child(0).Show();
}

// The windows that ShowPanel closed stay closed, and the selection it cleared is not restored.
void ResourcesPanel::HidePanel() {
  object().Hide();
  headerButton->Child(0).Hide();
}

// An editor added to the panel needs a line here too, or its list goes on showing old content.
void ResourcesPanel::UpdateLists() {
  editorGlobalVars->Reload();
  editorAmbienceColor->Reload();
  editorBattleArenas->Reload();
  editorQuests->Reload();
  editorDialogues->Reload();
  editorDocuments->Reload();
  editorTeleports->Reload();
}

}  // namespace vt
