/*
 * Sets the test level up in one pass at the start: music, a global variable, weapons and psi, and
 * then the optional changes to enemies and currency. Only the pinning of enemies waits a frame, as
 * a routine that goes on after Initialize has returned.
 */
#include "game/story/test_drom/test_drom.h"

#include "game/interface/hud/game_ui.h"
#include "game/state/audio_engine.h"
#include "game/state/bag.h"
#include "game/state/global_vars.h"
#include "game/world/enemy/enemy.h"
#include "game/world/optimisation/enemy_optimization.h"
#include "game/world/player/perks/psi.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kSturdyEnemyHp = 300;
constexpr int kExtraCredits = 10'000;
constexpr int kExtraZ = 300;
constexpr int kExtraSpares = 3000;

}  // namespace

void TestDrom::Describe(Schema<TestDrom>& schema) {
  schema.Field<&TestDrom::levelMusic>("levelMusic").Field<&TestDrom::moreCurrency>("moreCurrency");
  schema.Field<&TestDrom::enemiesCantMove>("enemiesCantMove")
      .Field<&TestDrom::enemiesHaveMoreHP>("enemiesHaveMoreHP");
  schema.Method<&TestDrom::StartQte>("StartQte");
}

void TestDrom::StartQte() { Log::Info("QTE"); }

void TestDrom::Initialize() {
  AudioEngine& audio = *AudioEngine::Instance();
  if (!levelMusic.empty()) audio.PlayMusic(audio.musicBD->GetClip(levelMusic), false, true, 1);
  GlobalVars::Instance()->SetVarValue("backup_power_work", 1);  // The teleports need it.

  const PlayerAttackController& arms = *Player::Instance()->playerAttackController;
  // Goes through every weapon in the container, also those that cannot be equipped, so that their
  // selector slots are switched off. `weaponIndex` is used as the child's number, so the panel's
  // order has to match it.
  for (const Ref<Weapon> weapon : arms.weaponsContainer->AllInChildren<Weapon>()) {
    GameUI::Instance()->weaponSelectorPanel->Child(weapon->weaponIndex).SetActive(weapon->canEquip);
    weapon->UpdateAmmoText();
  }
  arms.GetWeapon(WeaponSlot::kPistol)->EquipWeapon();
  arms.GetPsi(0)->EquipPsi();

  for (const Ref<Enemy> enemy : At("ENEMY").AllInChildren<Enemy>()) {
    // Both values are raised, so that the enemies start with full health.
    if (enemiesHaveMoreHP) enemy->hp = enemy->maxHp = kSturdyEnemyHp;
  }
  if (enemiesCantMove) PinEnemies();

  // Leaves the whole method, so a step that does not concern currency has to go above this line.
  if (!moreCurrency) return;
  Bag& bag = *Bag::Instance();
  bag.AddCredit(kExtraCredits);
  bag.AddZ(kExtraZ);
  bag.AddSpares(kExtraSpares);
}

Routine TestDrom::PinEnemies() {
  co_await NextFrame();  // An enemy switches its agent on when it starts, and again when it first wakes.
  // The enemies are gathered after the wait, so the list is that of the new frame.
  for (const Ref<Enemy> enemy : At("ENEMY").AllInChildren<Enemy>()) {
    // The optimisation goes first, since waking an enemy would switch its agent on again.
    enemy->Get<EnemyOptimization>()->RemoveOptimization();
    enemy->agent->SetEnabled(false);
  }
}

}  // namespace vt
