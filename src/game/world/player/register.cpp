/*
 * Hands the classes of the hero, his weapons, shots, psi powers, masteries and perks to the
 * engine's Register, all from one function.
 */
#include "game/world/player/register.h"

#include "game/world/player/attack_zone.h"
#include "game/world/player/enemy_detector.h"
#include "game/world/player/model.h"
#include "game/world/player/path_mover.h"
#include "game/world/player/perks/player_perk.h"
#include "game/world/player/perks/psi.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/player_movement_controller.h"
#include "game/world/player/weapons/projectile.h"
#include "game/world/player/weapons/projectile_turret_saw.h"
#include "game/world/player/weapons/weapon.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "runtime/scene/schema.h"

namespace vt {

// The calls only group related classes. SightDetectorBase and SightDetector are in no list: they
// have pure virtual functions, so no object of those types can be made. A new concrete component
// of the hero belongs in one of these groups.
void RegisterPlayer() {
  Register<Player, PlayerMovementController, PlayerAttackController, EnemyDetector, AttackZone>();
  Register<PathMover, WaypointsPath, Model>();
  Register<Weapon, Projectile, ProjectileTurretSaw, Psi, PsiEnergyShot>();
  Register<WeaponMastery, PickaxeMastery, PistolMastery, ShotgunMastery, AutomatMastery, PlasmerMastery,
           RocketLauncherMastery>();
  Register<PlayerPerk, PerkBigHealth, PerkCheapBuildings, PerkCriticalChance, PerkEvasion,
           PerkReloadBuildings, PerkSaveEnergy, PerkStrongArmor, PerkVampiric>();
}

}  // namespace vt
