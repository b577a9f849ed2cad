#pragma once

#include <vector>

#include "game/world/floor/level_records.h"
#include "runtime/scene/routine.h"

namespace vt {

class BattleArena;
class Door;
class GameItem;
class GameObjectLayer;
class GameUI;
class InteractObject;

/// The hub of a floor, on its root "[LEVEL]": its groups, registries, layers and ambient light.
class LevelEngine : public Singleton<LevelEngine> {
public:
  static void Describe(Schema<LevelEngine>& schema);

  /// In the editor there is no hero, HUD or current game, and what is placed stays idle.
  static bool InEditor() { return Instance() && Instance()->isEditorLevel; }

  /// Sends a story beat that level data names to the floor's script. An empty name sends nothing.
  static void SendEvent(std::string_view name, std::string_view parameter = {});

  /// An unknown layer or colour changes nothing.
  void SwitchLevelLayer(std::string_view layerName, bool show);
  void ChangeLevelAmbience(std::string_view ident, bool instantly);

  void ShowRoof();
  void HideRoof();

  int GetSecretsFoundCount() const;

  /// The placed object with that id, or empty.
  Ref<Object> FindObject(int objectId) const;

  bool arenaBattleProcess = false;
  Ref<BattleArena> _currArena;

  std::vector<LevelLayer> levelLayers;
  std::string currAmbienceColorIdent = "Base";
  std::vector<LevelAmbienceColor> ambienceColors;
  std::vector<LevelTeleport> teleports;
  int enemiesCount = 0;  ///< Kept for the floor's designers; the game reads it nowhere.
  int secretsCount = 0;
  bool isEditorLevel = false;
  Ref<GameUI> gameUI;

  Ref<Object> enemiesParent;
  Ref<Object> interactParent;
  Ref<Object> itemsParent;
  Ref<Object> itemsFromChestsParent;
  Ref<Object> dialoguesParent;
  Ref<Object> arenasParent;
  Ref<Object> specialParent;
  Ref<Object> fogOfWarParent;

  // Filled when the floor is built.
  std::vector<Ref<GameObjectLayer>> levelObjects;
  std::vector<Ref<Door>> levelDoors;
  std::vector<Ref<GameObjectLayer>> levelEnemies;
  std::vector<Ref<InteractObject>> levelInteracts;
  std::vector<Ref<GameItem>> levelItems;

private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Routine RestoreSavedState();

  Color _fromAmbienceColor = kClear;
  Color _targetAmbienceColor = kClear;
  bool _switchAmbienceProcess = false;
  float _switchAmbienceProcessValue = 0;
};

}  // namespace vt
