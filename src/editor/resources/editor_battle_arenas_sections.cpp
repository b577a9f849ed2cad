// The five sections of rows in the arena editor's window.

#include <algorithm>

#include "editor/frame/engine.h"
#include "editor/resources/editor_battle_arenas.h"
#include "editor/resources/typed_number.h"
#include "game/kit/widgets/qolt_common.h"
#include "game/world/props/color_variations.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

// Type of the first enemy in an arena that has none yet, when there is no earlier enemy to copy.
constexpr std::string_view kFirstEnemy = "Enemy1";
// Negative, so a new lamp is labelled as not found until a real id is entered.
constexpr int kNoObject = -1;
// Red marks an id that does belong to an object, but one without ColorVariations.
constexpr Color kNotALamp{1, 0, 0, 1};

InputField& IdentInput(const Object& row) { return row.At<InputField>("InputIdent"); }

template <class Point>
void AppendPoint(std::vector<Point>& points) {
  // The name is built before the point is added, because emplace_back changes the size it is made
  // from. With two points in the list, the new one becomes point_2.
  const std::string ident = fmt::format("point_{}", points.size());
  points.emplace_back().pointIdent = ident;
}

template <class Point>
Object& ShowPoint(Object& row, const std::vector<Point>& points) {
  // The row must already stand in its holder and the point in its list, since the two are matched
  // by position.
  const Point& point = RecordOf(row, points);
  IdentInput(row).SetTextSilently(point.pointIdent);
  row.At<InputField>("InputID").SetTextSilently(ToText(point.pointObjectId));
  return row;
}

}  // namespace

// Registers the five row holders and the handlers of their sections under text names. These
// strings are separate from the C++ identifiers, so renaming a method does not change the name it
// is registered under.
void EditorBattleArenas::DescribeSections(Schema<EditorBattleArenas>& schema) {
  using Self = EditorBattleArenas;
  schema.Field<&Self::spawnPointsContent>("spawnPointsContent")
      .Method<&Self::EditorAddSpawnPoint>("EditorAddSpawnPoint")
      .Method<&Self::EditorRemoveSpawnPoint>("EditorRemoveSpawnPoint")
      .Method<&Self::EditorSpawnPointSetIdent>("EditorSpawnPointSetIdent")
      .Method<&Self::EditorSpawnPointSetObjectId>("EditorSpawnPointSetObjectId");
  schema.Field<&Self::buildingPointsContent>("buildingPointsContent")
      .Method<&Self::EditorAddBuidingPoint>("EditorAddBuidingPoint")
      .Method<&Self::EditorRemoveBuildingPoint>("EditorRemoveBuildingPoint")
      .Method<&Self::EditorBuildingPointSetIdent>("EditorBuildingPointSetIdent")
      .Method<&Self::EditorBuildingPointSetObjectId>("EditorBuildingPointSetObjectId");
  schema.Field<&Self::enemiesContent>("enemiesContent")
      .Method<&Self::EditorAddNewEnemy>("EditorAddNewEnemy")
      .Method<&Self::EditorRemoveEnemy>("EditorRemoveEnemy")
      .Method<&Self::EditorSetEnemy>("EditorSetEnemy")
      .Method<&Self::EditorSetEnemySpawnPoint>("EditorSetEnemySpawnPoint")
      .Method<&Self::EditorSetEnemySpawnTime>("EditorSetEnemySpawnTime");
  schema.Field<&Self::doorsContent>("doorsContent")
      .Method<&Self::EditorAddDoor>("EditorAddDoor")
      .Method<&Self::EditorRemoveDoor>("EditorRemoveDoor")
      .Method<&Self::EditorDoorSetIdent>("EditorDoorSetIdent");
  schema.Field<&Self::lightContent>("lightContent")
      .Method<&Self::EditorAddLight>("EditorAddLight")
      .Method<&Self::EditorRemoveLight>("EditorRemoveLight")
      .Method<&Self::EditorLightSetId>("EditorLightSetId");
}

// Rebuilds all five sections from the current arena. The Add...Row methods create rows for records
// that exist already, whereas the EditorAdd... handlers add a record first and then call the same
// methods.
void EditorBattleArenas::UpdateSections() {
  // Empties the holder, then adds one row per record: three doors give three calls of AddDoorRow.
  // The count is tested before it is lowered, so an empty list adds no row.
  const auto rebuild = [this](Object& rows, size_t count, Object& (EditorBattleArenas::*addRow)()) {
    Engine::RemoveAllChildsInParent(rows);
    while (count-- > 0) (this->*addRow)();
  };
  const BattleArena& arena = *_currArena;
  rebuild(*spawnPointsContent, arena.spawnPoints.size(), &EditorBattleArenas::AddSpawnPointRow);
  rebuild(*buildingPointsContent, arena.buildingPoints.size(), &EditorBattleArenas::AddBuildingPointRow);
  rebuild(*enemiesContent, arena.enemies.size(), &EditorBattleArenas::AddEnemyRow);
  rebuild(*doorsContent, arena.arenaDoorsIdent.size(), &EditorBattleArenas::AddDoorRow);
  rebuild(*lightContent, arena.arenaLampsIds.size(), &EditorBattleArenas::AddLightRow);
  // Both updates walk the enemy rows, so they come after the rows are built. AddEnemyRow fills
  // neither the row's number nor its spawn point.
  EditorUpdateEnemiesContentNumber();
  EditorUpdateSpawnPointDropdownForEnemy();
}

// Each section keeps its own row template under its own part of the window. The row comes back
// unfilled, and the caller writes the record's values into it.
Object& EditorBattleArenas::AddSectionRow(std::string_view section, Object& rows) {
  return AppendRow(InWindow(section).At("[FAB]/UiFab"), rows);
}

// Spawn points

Object& EditorBattleArenas::AddSpawnPointRow() {
  return ShowPoint(AddSectionRow("SPAWNERS", *spawnPointsContent), _currArena->spawnPoints);
}

void EditorBattleArenas::EditorAddSpawnPoint() {
  // The record goes in before the row, because AddSpawnPointRow reads it to fill the row.
  AppendPoint(_currArena->spawnPoints);
  RevealRow(AddSpawnPointRow());
  // The enemies can now choose the new point, and the first point added also unlocks their
  // section.
  EditorUpdateSpawnPointDropdownForEnemy();
}

void EditorBattleArenas::EditorRemoveSpawnPoint(Ref<Object> row) {
  RemoveWithRecord(*row, _currArena->spawnPoints);
  // An enemy whose point can no longer be chosen is set back to kAnyPoint here.
  EditorUpdateSpawnPointDropdownForEnemy();
}

void EditorBattleArenas::EditorSpawnPointSetIdent(Ref<Object> row) {
  RecordOf(*row, _currArena->spawnPoints).pointIdent = IdentInput(*row).text();
  // Enemies refer to a point by its ident as text, so their options have to be built again after a
  // rename. An enemy that still holds the old name is treated as if its point were gone.
  EditorUpdateSpawnPointDropdownForEnemy();
}

// The enemy dropdowns show idents and not object ids, so nothing else needs an update.
void EditorBattleArenas::EditorSpawnPointSetObjectId(Ref<Object> row) {
  ReadNumber(row->At<InputField>("InputID"), RecordOf(*row, _currArena->spawnPoints).pointObjectId);
}

// Building points

Object& EditorBattleArenas::AddBuildingPointRow() {
  return ShowPoint(AddSectionRow("BUILDINGS", *buildingPointsContent), _currArena->buildingPoints);
}

// Enemies choose among spawn points alone, so changes to building points leave their dropdowns as
// they are.
void EditorBattleArenas::EditorAddBuidingPoint() {
  AppendPoint(_currArena->buildingPoints);
  RevealRow(AddBuildingPointRow());
}

void EditorBattleArenas::EditorRemoveBuildingPoint(Ref<Object> row) {
  RemoveWithRecord(*row, _currArena->buildingPoints);
}

void EditorBattleArenas::EditorBuildingPointSetIdent(Ref<Object> row) {
  RecordOf(*row, _currArena->buildingPoints).pointIdent = IdentInput(*row).text();
}

void EditorBattleArenas::EditorBuildingPointSetObjectId(Ref<Object> row) {
  ReadNumber(row->At<InputField>("InputID"), RecordOf(*row, _currArena->buildingPoints).pointObjectId);
}

// Enemies

Object& EditorBattleArenas::AddEnemyRow() {
  Object& row = AddSectionRow("ENEMIES", *enemiesContent);
  const ArenaEnemy& enemy = RecordOf(row, _currArena->enemies);
  // The spawn point dropdown is left to EditorUpdateSpawnPointDropdownForEnemy, which has to run
  // after new rows are added.
  QOLTCommon::SetUiDropdownValue(row.At<Dropdown>("DropdownEnemy"), enemy.enemy);
  row.At<InputField>("InputTime").SetTextSilently(ToText(enemy.createDelayTime));
  return row;
}

void EditorBattleArenas::EditorAddNewEnemy() {
  std::vector<ArenaEnemy>& enemies = _currArena->enemies;
  // A new enemy repeats the last one, with its type, delay and spawn point, so a series is quick
  // to enter. The conditional makes a temporary copy first, so growth of the vector cannot disturb
  // the element being copied.
  enemies.push_back(enemies.empty() ? ArenaEnemy{.enemy = std::string(kFirstEnemy)} : enemies.back());
  RevealRow(AddEnemyRow());
  EditorUpdateEnemiesContentNumber();
  EditorUpdateSpawnPointDropdownForEnemy();
}

void EditorBattleArenas::EditorRemoveEnemy(Ref<Object> row) {
  RemoveWithRecord(*row, _currArena->enemies);
  // The rows after the removed one move up, so their numbers are written again. The spawn point
  // options do not depend on the enemies and stay.
  EditorUpdateEnemiesContentNumber();
}

void EditorBattleArenas::EditorSetEnemy(Ref<Object> row) {
  RecordOf(*row, _currArena->enemies).enemy = row->At<Dropdown>("DropdownEnemy").chosen();
}

void EditorBattleArenas::EditorSetEnemySpawnPoint(Ref<Object> row) {
  RecordOf(*row, _currArena->enemies).spawnPointIdent = row->At<Dropdown>("DropdownSpawnPoint").chosen();
}

void EditorBattleArenas::EditorSetEnemySpawnTime(Ref<Object> row) {
  ReadNumber(row->At<InputField>("InputTime"), RecordOf(*row, _currArena->enemies).createDelayTime);
}

void EditorBattleArenas::EditorUpdateEnemiesContentNumber() {
  int number = 0;
  // Numbers follow the order of the rows and start at 1, because the counter is raised before it
  // is shown.
  for (Object& row : enemiesContent->children()) row.At<Text>("_number").text = ToText(++number);
}

// Brings the enemies section in line with the spawn points. Without a point the section is covered
// and cannot be used; otherwise each enemy row gets the current options and its own choice back.
void EditorBattleArenas::EditorUpdateSpawnPointDropdownForEnemy() {
  const bool locked = _currArena->spawnPoints.empty();
  InWindow("ENEMIES/STOP_PANEL").SetActive(locked);
  InWindow<OpacityGroup>("ENEMIES").interactable = !locked;

  // The choice of any point comes first, then the idents in list order: two points give three
  // options.
  std::vector<std::string> options{std::string(ArenaEnemy::kAnyPoint)};
  for (const SpawnPoint& point : _currArena->spawnPoints) options.push_back(point.pointIdent);
  for (Object& row : enemiesContent->children()) {
    auto& dropdown = row.At<Dropdown>("DropdownSpawnPoint");
    std::string& ident = RecordOf(row, _currArena->enemies).spawnPointIdent;
    QOLTCommon::SetUiDropdownOptions(dropdown, options);
    // The ident is a reference into the arena, so this fallback changes the stored enemy and not
    // just what its row shows.
    if (!QOLTCommon::SetUiDropdownValue(dropdown, ident)) ident = ArenaEnemy::kAnyPoint;
  }
}

// Doors

Object& EditorBattleArenas::AddDoorRow() {
  Object& row = AddSectionRow("DOORS", *doorsContent);
  // A door has no structure of its own: its record is the ident string itself.
  IdentInput(row).SetTextSilently(RecordOf(row, _currArena->arenaDoorsIdent));
  return row;
}

void EditorBattleArenas::EditorAddDoor() {
  // A new door starts with an empty ident, to be typed into its row.
  _currArena->arenaDoorsIdent.emplace_back();
  RevealRow(AddDoorRow());
}

void EditorBattleArenas::EditorRemoveDoor(Ref<Object> row) {
  RemoveWithRecord(*row, _currArena->arenaDoorsIdent);
}

void EditorBattleArenas::EditorDoorSetIdent(Ref<Object> row) {
  RecordOf(*row, _currArena->arenaDoorsIdent) = IdentInput(*row).text();
}

// Lamps

Object& EditorBattleArenas::AddLightRow() {
  Object& row = AddSectionRow("LIGHTS", *lightContent);
  IdentInput(row).SetTextSilently(ToText(RecordOf(row, _currArena->arenaLampsIds)));
  // Fills in the object's name and colour as well. This reads the id back from the input, so the
  // input must be set first, or the template's text would be read in its place.
  EditorLightSetId(row);
  return row;
}

void EditorBattleArenas::EditorAddLight() {
  _currArena->arenaLampsIds.push_back(kNoObject);
  RevealRow(AddLightRow());
}

void EditorBattleArenas::EditorRemoveLight(Ref<Object> row) {
  RemoveWithRecord(*row, _currArena->arenaLampsIds);
}

// Takes the id from the input, then reports in the row what it refers to: orange for no object,
// light green for one with ColorVariations, red for another object.
void EditorBattleArenas::EditorLightSetId(Ref<Object> row) {
  int& id = RecordOf(*row, _currArena->arenaLampsIds);
  ReadNumber(IdentInput(*row), id);

  auto& label = row->At<Text>("ObjectName");
  // The lambda copies the id, so the search has to follow ReadNumber to use the new value. Empty
  // entries of allObjects are skipped.
  const auto found =
      std::ranges::find_if(allObjects, [id](const auto& placed) { return placed && placed->objectId == id; });
  // A negative id counts as not found even if some object carries it, so kNoObject cannot match by
  // chance.
  if (id < 0 || found == allObjects.end()) {
    label.text = "- OBJECT NOT FOUND -";
    label.color = QOLTCommon::ColorOrange;
  } else {
    label.text = (*found)->object().name;
    label.color = (*found)->Get<ColorVariations>() ? QOLTCommon::ColorGreenLight : kNotALamp;
  }
}

}  // namespace vt
