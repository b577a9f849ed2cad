#pragma once

#include <array>

#include "game/state/level_quest.h"
#include "game/state/provider.h"
#include "game/state/saves/save_document.h"

namespace vt {

/// What "p.assets" holds: all of a game that does not belong to one floor.
struct PlayerFile {
  static constexpr std::string_view kRoot = "MAIN";

  struct Technical {
    void Exchange(SaveValues values);

    std::string gameVersion;
    float gameTime = 0;
    std::string scene;
    Provider::GameDifficult difficulty{};
    std::array<bool, 4> badges{};      ///< Item, weapon, psi, building.
    std::array<int, 9> rewardsLeft{};  ///< Health, energy, armour, then each gun's ammunition.
  };

  struct Variable {
    void Exchange(SaveValues values);

    std::string ident;
    std::string stringValue;
    int intValue = 0;
    float floatValue = 0;
  };

  struct Quest {
    void Exchange(SaveValues values);

    std::string ident;
    LevelQuest::QuestStatus status{};
    int progress = 0;
  };

  struct Document {
    void Exchange(SaveValues values);

    std::string ident;
    bool read = false;
  };

  struct Building {
    void Exchange(SaveValues values);

    std::string ident;
    bool canBuild = false;
    std::array<int, 4> steps{};
  };

  struct Hero {
    void Exchange(SaveValues values);

    float hp = 0, mp = 0, armor = 0;
    int level = 0, exp = 0;
    int hpStep = 0, mpStep = 0, armorStep = 0;
    std::string weapon{kNoIdent};
    std::string psi{kNoIdent};
  };

  struct Perk {
    void Exchange(SaveValues values);

    std::string ident;
    int level = 0;
  };

  struct Weapon {
    void Exchange(SaveValues values);

    std::string ident;
    bool canEquip = false;
    int currAmmo = 0, bagAmmo = 0, masteryProgress = 0;
    std::array<int, 4> steps{};  ///< Reserve, magazine, reload, rate of fire.
  };

  struct Psi {
    void Exchange(SaveValues values);

    std::string ident;
    bool canEquip = false;
    std::array<int, 2> steps{};
  };

  struct Wallet {
    void Exchange(SaveValues values);

    std::array<int, 9> counts{};  ///< The three currencies, then the six cards.
  };

  /// A piece that is carried or worn; as it stands, an empty slot.
  struct Equipment {
    void Exchange(SaveValues values);

    std::string ident{kNoIdent};
    int improveLevel = -1;
  };

  struct QuestItem {
    void Exchange(SaveValues values);

    std::string ident;
  };

  void Exchange(SaveDocument& document);

  Technical technical;
  std::vector<Variable> variables;
  std::vector<Quest> quests;
  std::vector<Document> documents;
  std::vector<Building> buildings;
  Hero hero;
  std::vector<Perk> perks;
  std::vector<Weapon> weapons;
  std::vector<Psi> powers;
  Wallet wallet;
  std::vector<Equipment> carried;
  std::vector<QuestItem> questItems;
  std::vector<Equipment> worn;
};

}  // namespace vt
