/*
 * Equips the hero's psi powers and fires the energy shot. EquipPsi stores the power in the attack
 * controller and sets up the HUD button, which UpdatePsiButton enables or disables by HasTarget.
 * PsiEnergyShot::Use pays the energy, launches a projectile with the power from GetPower, then
 * plays the sound and shakes the camera.
 */
#include "game/world/player/perks/psi.h"

#include "game/interface/hud/game_ui.h"
#include "game/state/audio_engine.h"
#include "game/state/common.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/items/equip_item.h"
#include "game/world/player/attack_zone.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/selector_highlight.h"
#include "game/world/player/weapons/projectile.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"

namespace vt {
namespace {

constexpr Vec2 kSelectorEntrySize{90, 80};
constexpr float kShotCost = 1;

}  // namespace

void Psi::Describe(Schema<Psi>& schema) {
  schema.Field<&Psi::psiIdent>("psiIdent")
      .Field<&Psi::psiIndex>("psiIndex")
      .Field<&Psi::psiIcon>("psiIcon")
      .Field<&Psi::canEquip>("canEquip")
      .Field<&Psi::targetType>("targetType")
      .Field<&Psi::param1Upgrades>("param1Upgrades")
      .Field<&Psi::param2Upgrades>("param2Upgrades")
      .Field<&Psi::useSound>("useSound")
      .Field<&Psi::player>("player");
  schema.Method<&Psi::EquipPsi>("EquipPsi");
}

void Psi::EquipPsi() {
  // A reference, so that the assignment below changes the attack controller's own field.
  Ref<Psi>& current = player->playerAttackController->currentPsi;
  if (current == this) return;
  current = this;

  GameUI& hud = *GameUI::Instance();
  hud.buttonPsi->At<Image>("Icon").sprite = psiIcon;
  HighlightSelectorEntry(*hud.psiSelectorPanel, psiIndex, kSelectorEntrySize);
  UpdatePsiButton();
  hud.buttonPsi->Show();
}

void Psi::UpdatePsiButton() const {
  if (HasTarget())
    GameUI::Instance()->EnablePsiButton();
  else
    GameUI::Instance()->DisablePsiButton();
}

// A power that acts on the hero has its target at all times; one for enemies depends on his
// current aim.
bool Psi::HasTarget() const { return targetType == TargetType::Player || player->currentTarget; }

void PsiEnergyShot::Describe(Schema<PsiEnergyShot>& schema) {
  schema.Base<Psi>()
      .Field<&PsiEnergyShot::mainPower>("mainPower")
      .Field<&PsiEnergyShot::projectile>("projectile");
}

void PsiEnergyShot::Use() {
  // Checked before the perk's roll, so SaveEnergy cannot grant a shot on an empty gauge.
  if (player->mp <= 0) return;
  const bool free =
      player->HavePerk("SaveEnergy") && Common::IsSuccesfull(player->GetPerkEffectValue("SaveEnergy"));
  if (!free) player->RemoveEnergy(kShotCost);

  const Ref<Weapon> weapon = player->playerAttackController->currentWeapon;
  // Without a weapon the bolt starts from this component's own object.
  const Object& origin = weapon ? *weapon->shootPoint : object();
  Object& shot = Instantiate(*projectile, origin.position(), origin.rotation());
  shot.Show();
  // Aims at the middle of the cone's far edge, not at a random point of it, so the cone's width
  // does not scatter the bolt.
  shot.Get<Projectile>()->InitializeProjectile(player->object(), player->attackZone->GetTargetShootPosition(),
                                               GetPower(), false, player->currentTarget);

  AudioEngine::Instance()->PlaySound3D(useSound, object().position(), true);
  GameCamera::Instance()->PlayCameraShakeSoft();
}

float PsiEnergyShot::GetPower() const {
  const float power = mainPower + param1Upgrades.GetEffectValue();
  const Ref<EquipItem> pendant = player->GetEquipItem("pendant_psi_power");
  // The pendant's percentage covers the upgrade too: 40 of main power and 10 from the upgrade make
  // 50, and a pendant of 20 raises that to 60.
  return pendant ? power + power * pendant->GetEffectValue() / 100 : power;
}

}  // namespace vt
