#pragma once

#include "editor/inspector/form.h"
#include "editor/resources/object_list.h"
#include "game/world/arena/battle_arena.h"

namespace vt {

class GameObjectLayer;

/// Edits the level's battle arenas. In each section of the window, the rows mirror one list of the arena.
class EditorBattleArenas : public Form<BattleArena, ObjectList> {
public:
  static void Describe(Schema<EditorBattleArenas>& schema);

  EditorBattleArenas() : Form("Battle Arenas") {}

  void Reload() override;
  void UpdateEnemiesCount();

  void AddNewArena();
  void ShowEditor(BattleArena& arena);
  void UpdateEditor();
  void HideEditor();
  void ButtonDelete() { Delete(_currArena->object()); }
  void SetConstructionCurrency();
  /// Takes whole seconds only.
  void SetStartTime();

  void EditorAddSpawnPoint();
  void EditorRemoveSpawnPoint(Ref<Object> row);
  void EditorSpawnPointSetIdent(Ref<Object> row);
  void EditorSpawnPointSetObjectId(Ref<Object> row);

  void EditorAddBuidingPoint();
  void EditorRemoveBuildingPoint(Ref<Object> row);
  void EditorBuildingPointSetIdent(Ref<Object> row);
  void EditorBuildingPointSetObjectId(Ref<Object> row);

  void EditorAddNewEnemy();
  void EditorRemoveEnemy(Ref<Object> row);
  void EditorSetEnemy(Ref<Object> row);
  void EditorSetEnemySpawnPoint(Ref<Object> row);
  void EditorSetEnemySpawnTime(Ref<Object> row);

  void EditorAddDoor();
  void EditorRemoveDoor(Ref<Object> row);
  void EditorDoorSetIdent(Ref<Object> row);

  void EditorAddLight();
  void EditorRemoveLight(Ref<Object> row);
  void EditorLightSetId(Ref<Object> row);

  Ref<Object> arenasParent;
  Ref<Object> spawnPointsContent, buildingPointsContent, enemiesContent, doorsContent, lightContent;

private:
  static void DescribeSections(Schema<EditorBattleArenas>& schema);

  Object& Holder() const override { return *arenasParent; }
  void FillRow(Object& row) override;
  void Edit(Object& listed) override { ShowEditor(listed.At<BattleArena>(".")); }
  void Forget() override { _currArena = {}; }

  BattleArena& Edited() const override { return *_currArena; }
  void Fill() override;

  void UpdateSections();
  /// These add the row of a section's next record.
  Object& AddSpawnPointRow();
  Object& AddBuildingPointRow();
  Object& AddEnemyRow();
  Object& AddDoorRow();
  Object& AddLightRow();
  Object& AddSectionRow(std::string_view section, Object& rows);
  void EditorUpdateEnemiesContentNumber();
  /// Also locks the enemies while there is no spawn point. An enemy whose point has gone takes any.
  void EditorUpdateSpawnPointDropdownForEnemy();

  Ref<BattleArena> _currArena;
  std::vector<Ref<GameObjectLayer>> allObjects;  ///< As they were when the panel was shown.
};

}  // namespace vt
