/*
 * Runs one weapon of the hero: taking it in hand, striking or firing, and reloading from the bag
 * into the clip. BeginAttack chooses between a strike, a shot, a reload and a change of weapon,
 * while OnFrame counts down the attack delay and the reload that hold it back. EquipWeapon resets
 * what the weapons share: currentWeapon, the attack zone, the animator and the HUD. Code that
 * changes the ammunition calls UpdateAmmoText afterwards, so that the HUD keeps up with the
 * counts.
 */
#include "game/world/player/weapons/weapon.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/hud/reload_panel.h"
#include "game/state/audio_engine.h"
#include "game/state/common.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/enemy/enemy.h"
#include "game/world/player/attack_zone.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/selector_highlight.h"
#include "game/world/player/weapons/projectile.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "runtime/animation/animator.h"
#include "runtime/animation/clip_player.h"
#include "runtime/animation/hand_pose.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr float kMeleeLeniency = 0.5f;
constexpr Vec3 kMeleeHitPlace{0, 1.2f, 0.6f};
constexpr Vec2 kSelectorEntrySize{80, 90};

// The share runs from 1 at the start of a reload to 0 at its end, and the two buttons and the
// panel have to agree on it.
void ShowReloadLeft(float share) {
  GameUI& hud = *GameUI::Instance();
  hud.reloadingCooldownAttackButton->fill = share;
  hud.reloadingCooldownReloadButton->fill = share;
  hud.reloadPanel->SetSliderValue(share);
}

}  // namespace

void Weapon::Describe(Schema<Weapon>& schema) {
  schema.Field<&Weapon::weaponIdent>("weaponIdent")
      .Field<&Weapon::weaponIndex>("weaponIndex")
      .Field<&Weapon::weaponIcon>("weaponIcon")
      .Field<&Weapon::weaponType>("weaponType")
      .Field<&Weapon::canEquip>("canEquip")
      .Field<&Weapon::currAmmo>("currAmmo")
      .Field<&Weapon::bagAmmo>("bagAmmo")
      .Field<&Weapon::reloadProcess>("reloadProcess")
      .Field<&Weapon::power>("power")
      .Field<&Weapon::clipAmmo>("clipAmmo")
      .Field<&Weapon::maxAmmo>("maxAmmo")
      .Field<&Weapon::rateOfFire>("rateOfFire")
      .Field<&Weapon::reloadSpeed>("reloadSpeed")
      .Field<&Weapon::bulletCount>("bulletCount")
      .Field<&Weapon::meleeAttackDistance>("meleeAttackDistance")
      .Field<&Weapon::maxAmmoUpgrades>("maxAmmoUpgrades")
      .Field<&Weapon::capacityUpgrades>("capacityUpgrades")
      .Field<&Weapon::reloadSpeedUpgrades>("reloadSpeedUpgrades")
      .Field<&Weapon::rateOfFireUpgrades>("rateOfFireUpgrades")
      .Field<&Weapon::attackAngle>("attackAngle")
      .Field<&Weapon::angleModificator>("angleModificator")
      .Field<&Weapon::maxAngle>("maxAngle")
      .Field<&Weapon::projectile>("projectile")
      .Field<&Weapon::shootPoint>("shootPoint")
      .Field<&Weapon::muzzleFxGo>("muzzleFxGo")
      .Field<&Weapon::meleeHitFxGo>("meleeHitFxGo")
      .Field<&Weapon::shootSound>("shootSound")
      .Field<&Weapon::reloadStartSound>("reloadStartSound")
      .Field<&Weapon::reloadEndSound>("reloadEndSound")
      .Field<&Weapon::animatorController>("animatorController")
      .Field<&Weapon::rigBuilderIndex>("rigBuilderIndex");
  schema.Method<&Weapon::EquipWeapon>("EquipWeapon").Method<&Weapon::AddBagAmmo>("AddBagAmmo");
}

void Weapon::OnCreate() {
  player = object().GetInParents<Player>();
  mastery = Get<WeaponMastery>();
}

// The cast drops fractions, so an upgrade effect of 2.9 adds 2 rounds.
int Weapon::GetClipAmmo() const { return clipAmmo + static_cast<int>(capacityUpgrades.GetEffectValue()); }
int Weapon::GetMaxBagAmmo() const { return maxAmmo + static_cast<int>(maxAmmoUpgrades.GetEffectValue()); }
// In spite of the name this is the pause between attacks in seconds, which is why upgrades are
// subtracted: 0.5 with an effect of 0.1 gives 0.4.
float Weapon::GetRateOfFire() const { return rateOfFire - rateOfFireUpgrades.GetEffectValue(); }
float Weapon::GetReloadSpeed() const { return reloadSpeed + reloadSpeedUpgrades.GetEffectValue(); }

void Weapon::OnFrame() {
  if (_attackDelay > 0) _attackDelay -= Time::Delta();
  if (!reloadProcess) return;
  if (_reloadTime <= 0) return EndReload();
  // The countdown starts at 1, so the speed is the share of a reload done per second: a speed of
  // 0.5 takes two seconds. The last step can fall below zero, hence the clamp for the display.
  _reloadTime -= GetReloadSpeed() * Time::Delta();
  ShowReloadLeft(Clamp01(_reloadTime));
}

// Taking it in hand

bool Weapon::IsCurrent() const { return player->playerAttackController->currentWeapon == this; }

void Weapon::EquipWeapon() {
  // Choosing the weapon already in hand must change nothing, or it would clear the attack delay
  // and break off a reload.
  if (IsCurrent()) return;
  PlayerAttackController& hands = *player->playerAttackController;
  Common::DisableAllChildsInParent(*hands.weaponsContainer);
  object().Show();
  hands.currentWeapon = this;

  _attackDelay = 0;
  // This weapon may have been put away in the middle of a reload, with reloadProcess still set.
  // Clearing it drops that reload without moving any rounds, and also hides the panel that the
  // previous weapon may have left open.
  StopReloading();
  player->attackZone->SetAngleBaseParameters(attackAngle, maxAngle, shootPoint->position());
  player->animator->SetController(animatorController);
  player->At<HandPose>("model").Hold(rigBuilderIndex);
  // The animator has just been given another controller, so the aiming flag is set again from
  // whether he has a target.
  ApplyRigFixPosition(static_cast<bool>(player->currentTarget));
  ShowOnHud();
}

void Weapon::ApplyRigFixPosition(bool aiming) { player->animator->SetBool("AimingMode", aiming); }

void Weapon::ShowOnHud() const {
  GameUI& hud = *GameUI::Instance();
  const Object& button = *hud.attackButtonMain;
  if (IsRanged()) {
    hud.UpdateMainAttackButtonInfo(*this);
  } else {
    button.At<Text>("_currAmmo").text.clear();
    button.At<Text>("_bagAmmo").text.clear();
  }
  button.At("AmmoSlider").SetActive(IsRanged());
  hud.buttonReload->Get<OpacityGroup>()->opacity = IsRanged() ? 1 : 0;
  button.At<Image>("WeaponIcon").sprite = weaponIcon;
  hud.attackButtonMini->At<Image>("WeaponIcon").sprite = weaponIcon;
  HighlightSelectorEntry(*hud.weaponSelectorPanel, weaponIndex, kSelectorEntrySize);
}

// Attacking

void Weapon::BeginAttack() {
  if (_attackDelay > 0 || reloadProcess) return;
  if (!IsRanged())
    PlayAttack();
  else if (currAmmo > 0)
    Fire();
  else if (bagAmmo > 0)
    BeginReload();
  else
    SwitchToFallback();
}

// For a melee weapon this just starts the swing; the damage is dealt by MeleeAttackHit.
void Weapon::PlayAttack() {
  player->animator->SetTrigger("Shoot");
  PlaySound(shootSound);
  _attackDelay = GetRateOfFire();
}

void Weapon::Fire() {
  AttackZone& cone = *player->attackZone;
  // Each projectile rolls its own critical, asks the cone for its own aim and carries the full
  // power. The whole volley costs at most one round, whatever bulletCount is.
  for (int i = 0; i < bulletCount; ++i) {
    const bool critical = Common::IsSuccesfull(player->criticalChance + criticalChanceBonus);
    const Object& shot = Instantiate(*projectile, shootPoint->position(), shootPoint->rotation());
    shot.Get<Projectile>()->InitializeProjectile(player->object(), cone.GetShootPosition(), GetPower(),
                                                 critical, {});
  }
  PlayAttack();
  muzzleFxGo->Hide();  // The last flash may still be burning.
  muzzleFxGo->Show();
  GameCamera::Instance()->PlayCameraShakeSoft();
  cone.SetBattleMode();
  // Added after the shots have taken their aim, so it bears on the next attack and not on this
  // one.
  cone.AddAngle(angleModificator);

  if (!Common::IsSuccesfull(infinityAmmoChance)) --currAmmo;
  UpdateAmmoText();
}

// Only the pistol's clip counts: if it is empty, the pickaxe is taken even with rounds in the
// pistol's bag. The pistol itself comes here only with an empty clip, so it always gives way to
// the pickaxe.
void Weapon::SwitchToFallback() {
  const PlayerAttackController& hands = *player->playerAttackController;
  const bool pistolLoaded = hands.GetWeapon(WeaponSlot::kPistol)->currAmmo > 0;
  hands.GetWeapon(pistolLoaded ? WeaponSlot::kPistol : WeaponSlot::kPickaxe)->EquipWeapon();
}

void Weapon::MeleeAttackHit() {
  // Target and distance are checked at the moment of the hit, since either may have changed since
  // the swing began.
  const Ref<Object> target = player->currentTarget;
  if (!target) return;
  // The target's radius is added because distance is measured between positions: a reach of 1.5
  // against a radius of 0.4 allows 1.5 + 0.5 + 0.4 = 2.4.
  const float reach = meleeAttackDistance + kMeleeLeniency + target->Get<NavAgent>()->radius;
  if (Distance(object().position(), target->position()) > reach) return;

  Enemy& enemy = *target->Get<Enemy>();
  enemy.Hit(player->object(), GetPower(), Common::IsSuccesfull(player->criticalChance));
  Instantiate(*meleeHitFxGo, target).SetLocalPosition(kMeleeHitPlace);
  GameCamera::Instance()->PlayCameraShakeSoft();
  // The follow-through of a killing blow asks the camera for its slow close view.
  if (enemy.dead()) player->animator->SetTrigger("MeleeKill");
}

// Ammunition

void Weapon::BeginReload() {
  // A full clip or an empty bag starts nothing, so the buttons stay enabled and no animation
  // plays.
  if (currAmmo >= GetClipAmmo() || bagAmmo <= 0) return;
  reloadProcess = true;
  _reloadTime = 1;
  GameUI::Instance()->reloadPanel->ShowPanel();
  GameUI::Instance()->DisableAttackButtons();
  ShowReloadLeft(1);
  player->animator->SetTrigger("Reload");
  PlaySound(reloadStartSound);
}

void Weapon::EndReload() {
  StopReloading();
  // Takes what the clip lacks, or what is left in the bag if that is less: with 3 of 8 in the clip
  // and 4 in the bag, 4 move over and leave 7 and 0.
  const int rounds = std::min(bagAmmo, GetClipAmmo() - currAmmo);
  currAmmo += rounds;
  bagAmmo -= rounds;
  UpdateAmmoText();
  PlaySound(reloadEndSound);
}

void Weapon::StopReloading() {
  reloadProcess = false;
  ShowReloadLeft(0);
  GameUI::Instance()->reloadPanel->HidePanel();
  // BeginReload disabled the buttons. They come back only with a target, without which
  // PlayerAttackController::Attack does nothing.
  if (player->currentTarget) GameUI::Instance()->EnableAttackButtons();
}

void Weapon::AddBagAmmo(int count) {
  // What exceeds the maximum is lost: 55 and 10 more with a limit of 60 gives 60.
  bagAmmo = std::min(bagAmmo + count, GetMaxBagAmmo());
  if (IsCurrent()) GameUI::Instance()->attackButtonMain->At<ClipPlayer>("_bagAmmo").Play();
  UpdateAmmoText();
}

// Also runs for a weapon that is not in hand, for example when its bag is filled; then only its
// entry in the selector changes.
void Weapon::UpdateAmmoText() {
  if (!IsRanged()) return;
  GameUI& hud = *GameUI::Instance();
  if (IsCurrent()) hud.UpdateMainAttackButtonInfo(*this);
  // From a chance of 100 upward the selector's text is left as it is.
  if (infinityAmmoChance < 100)
    hud.weaponSelectorPanel->Child(weaponIndex).Child(1).Get<Text>()->text =
        fmt::format("{} / {}", currAmmo, bagAmmo);
}

void Weapon::PlaySound(Sound sound) const {
  AudioEngine::Instance()->PlaySound3D(sound, object().position(), true);
}

}  // namespace vt
