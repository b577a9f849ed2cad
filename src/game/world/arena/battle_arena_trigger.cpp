/*
 * Links a trigger to the arena that bears the same ident, then starts that arena when the hero
 * enters or interacts. PrepareObject must come before either, since it fills `arena` and also puts
 * the trigger on the arena's own list.
 */
#include "game/world/arena/battle_arena_trigger.h"

#include "game/world/arena/battle_arena.h"
#include "game/world/floor/level_engine.h"
#include "runtime/core/lists.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scene.h"

namespace vt {

void BattleArenaTrigger::Describe(Schema<BattleArenaTrigger>& schema) {
  schema.Base<InteractObject>().Field<&BattleArenaTrigger::arenaIdent>("arenaIdent");
}

void BattleArenaTrigger::PrepareObject() {
  object().Child(0).Hide();
  const auto arenas = object().GetInParents<LevelEngine>()->arenasParent->AllInChildren<BattleArena>();
  const Ref<BattleArena>* found = FindBy(arenas, &BattleArena::arenaIdent, arenaIdent);
  // Without a match `arena` stays empty, and OnInteract then does nothing.
  if (!found) return Log::Error("{}: no arena \"{}\"", object().FullPath(), arenaIdent);
  arena = *found;
  arena->triggers.push_back(this);
}

void BattleArenaTrigger::OnHeroEnter() {
  if (!_alreadyUsed) OnInteract();
}

void BattleArenaTrigger::OnInteract() {
  if (arena) arena->StartArena();
}

void BattleArenaTrigger::SetUsed() {
  InteractObject::SetUsed();
  Get<BoxCollider>()->SetEnabled(false);
}

}  // namespace vt
