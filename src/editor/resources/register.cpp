/*
 * Hands the types of the resource panels to Register in two calls. SearchableList is passed along
 * with the panels that open a window, ahead of EditorQuests, whose form builds on it.
 */
#include "editor/resources/register.h"

#include "editor/resources/editor_ambience_color.h"
#include "editor/resources/editor_battle_arenas.h"
#include "editor/resources/editor_dialogues.h"
#include "editor/resources/editor_documents.h"
#include "editor/resources/editor_global_vars.h"
#include "editor/resources/editor_quests.h"
#include "editor/resources/editor_teleports.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterResources() {
  Register<EditorGlobalVars, EditorAmbienceColor, EditorTeleports>();
  Register<SearchableList, EditorQuests, EditorDocuments, EditorDialogues, EditorBattleArenas>();
}

}  // namespace vt
