/*
 * Shows one row for each teleport of the engine's current level and writes edits straight into
 * that vector. A row finds its record by sibling index alone, so rows and records are added and
 * removed in step.
 */
#include "editor/resources/editor_teleports.h"

#include "editor/frame/engine.h"
#include "game/world/floor/level_engine.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/input_field.h"

namespace vt {
namespace {

std::vector<LevelTeleport>& Teleports() { return Engine::Instance()->level().teleports; }

}  // namespace

void EditorTeleports::Describe(Schema<EditorTeleports>& schema) {
  using Self = EditorTeleports;
  schema.Base<RowList>().Method<&Self::AddNewTeleport>("AddNewTeleport");
  schema.Method<&Self::RemoveTeleport>("RemoveTeleport").Method<&Self::SetTeleportIdent>("SetTeleportIdent");
}

int EditorTeleports::Count() const { return static_cast<int>(Teleports().size()); }

void EditorTeleports::FillRow(Object& row) {
  row.name = RecordOf(row, Teleports()).teleportIdent;
  row.At<InputField>("Input").SetTextSilently(row.name);
}

void EditorTeleports::AddNewTeleport() {
  // The record comes before the row, because AddRow reads it back by the new row's index. With
  // three rows present the new ident is tp_3.
  Teleports().push_back({.teleportIdent = NextIdent("tp_")});
  AddRow();
}

void EditorTeleports::RemoveTeleport(Ref<Object> row) { RemoveWithRecord(*row, Teleports()); }

void EditorTeleports::SetTeleportIdent(Ref<Object> row) {
  row->name = RecordOf(*row, Teleports()).teleportIdent = row->At<InputField>("Input").text();
}

}  // namespace vt
