#pragma once

#include "game/state/saves/save_document.h"

namespace vt {

/// What a visited floor's file holds: how the floor differs from the way it was authored.
struct LevelSaveFile {
  static constexpr std::string_view kRoot = "LEVEL";

  struct Technical {
    void Exchange(SaveValues values);

    std::string music{kNoIdent};
    std::string ambience;
    bool flashlight = false;
    Vec3 cameraPosition{0};  ///< The camera is written, but never read.
    int cameraType = 0;
    Vec3 heroPosition{0};
    Quat heroRotation = kNoRotation;
  };

  struct Layer {
    void Exchange(SaveValues values);

    std::string name;
    bool shown = false;
  };

  struct Teleport {
    void Exchange(SaveValues values);

    std::string ident;
    bool enabled = false;
  };

  struct Enemy {
    void Exchange(SaveValues values);

    int objectId = 0;
    bool dead = false;
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  struct Interact {
    void Exchange(SaveValues values);

    int objectId = 0;
    bool used = false;
  };

  struct Item {
    void Exchange(SaveValues values);

    int objectId = 0;
    bool active = false;
  };

  struct DroppedItem {
    void Exchange(SaveValues values);

    std::string name;  ///< Of its template under "Items/".
    Vec3 position{0};
    bool active = false;
  };

  struct Arena {
    void Exchange(SaveValues values);

    std::string ident;
    bool won = false;
    std::vector<std::string> buildings;  ///< One for each socket.
  };

  struct Person {
    std::string ident;
    bool canInteract = false;
    std::string animation;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    bool questMarker = false;
  };

  /// A story object. Only what its kind has is filled in.
  struct Special {
    void Exchange(SaveValues values);

    std::string name;
    bool active = false;
    std::optional<bool> used;  ///< The rescue door's terminal.
    std::optional<Person> person;
    std::optional<bool> destroyed;                                 ///< The glass of the psi tutorial.
    std::optional<bool> fromElevatorToHub, fromHubToFirstMonitor;  ///< The arrows of floor 1.
  };

  struct FogTile {
    void Exchange(SaveValues values);

    bool active = false;
  };

  void Exchange(SaveDocument& document);

  Technical technical;
  std::vector<Layer> layers;
  std::vector<Teleport> teleports;
  std::vector<Enemy> enemies;
  std::vector<Interact> interacts;
  std::vector<Item> items;
  std::vector<DroppedItem> droppedItems;
  std::vector<Arena> arenas;
  std::vector<Special> specials;
  std::vector<FogTile> fog;
};

/// What a component under "SPECIAL" also derives from in order to be saved. People are saved without it.
class SavedSpecialObject {
public:
  /// The record's name and activity are seen to already.
  virtual void WriteSave(LevelSaveFile::Special& record) const = 0;
  virtual void RestoreSave(const LevelSaveFile::Special& record) = 0;

protected:
  ~SavedSpecialObject() = default;
};

}  // namespace vt
