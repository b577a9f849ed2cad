#pragma once

#include "game/world/interact/interact_object.h"

namespace vt {

class BattleArena;

/// Starts an arena when the hero walks in. Its first child is for the editor.
///
/// It counts as used only once the arena is won, so a game saved in mid-battle can be fought again.
class BattleArenaTrigger : public InteractObject {
public:
  static void Describe(Schema<BattleArenaTrigger>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void SetUsed() override;

  std::string arenaIdent;
  Ref<BattleArena> arena;

private:
  void OnHeroEnter() override;
  void OnHeroExit() override {}
};

}  // namespace vt
