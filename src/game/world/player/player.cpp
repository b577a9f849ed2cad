/*
 * Keeps the hero's gauges, level, perks, equipment and aim, and passes their changes on to the
 * HUD. A hit goes through evasion, defence and armour before the rest reaches health, and
 * RemoveHealth calls Death when health first runs out. Perks and worn items have no lists of their
 * own: they are found by searching the children of their containers, so placing an object there is
 * what makes it his. SetTarget and ClearTarget both end in ShowAim, which brings the attack zone,
 * buttons and animator into line with currentTarget.
 */
#include "game/world/player/player.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/level_up_window.h"
#include "game/state/achievements_bd.h"
#include "game/state/audio_engine.h"
#include "game/state/bag.h"
#include "game/state/common.h"
#include "game/world/arena/battle_arena.h"
#include "game/world/floor/level_engine.h"
#include "game/world/items/equip_item.h"
#include "game/world/layers.h"
#include "game/world/player/attack_zone.h"
#include "game/world/player/enemy_detector.h"
#include "game/world/player/perks/player_perk.h"
#include "game/world/player/perks/psi.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/player_movement_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/animation/animator.h"
#include "runtime/physics/collider.h"
#include "runtime/render/mesh_view.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr float kHealthPerStep = 20;
constexpr float kEnergyPerStep = 1;
constexpr float kArmorPerStep = 20;
constexpr float kWoundHeight = 1.2f;
constexpr float kTurnRate = 150;
constexpr int kAchievementLevel = 4;  ///< Shown to the player as the fifth.

void UpdateGauges() { GameUI::Instance()->UpdatePlayerGauges(); }

void ShowNoEnergy(bool shown) { GameUI::Instance()->buttonPsi->At("NoEnergy").SetActive(shown); }

void MarkAsTarget(const Object& enemy, bool marked) {
  enemy.At("[SPECIAL]/_SELECTION_MARKER_").SetActive(marked);
}

}  // namespace

void Player::Describe(Schema<Player>& schema) {
  schema.Field<&Player::hp>("hp")
      .Field<&Player::mp>("mp")
      .Field<&Player::armor>("armor")
      .Field<&Player::buildingPoints>("buildingPoints")
      .Field<&Player::currentTarget>("currentTarget")
      .Field<&Player::currLevel>("currLevel")
      .Field<&Player::currExp>("currExp")
      .Field<&Player::expToLevel>("expToLevel")
      .Field<&Player::maxHp>("maxHp")
      .Field<&Player::maxMp>("maxMp")
      .Field<&Player::maxArmor>("maxArmor")
      .Field<&Player::hpUpgardeStep>("hpUpgardeStep")
      .Field<&Player::energyUpgradeStep>("energyUpgradeStep")
      .Field<&Player::armorUpgradeStep>("armorUpgradeStep")
      .Field<&Player::evasion>("evasion")
      .Field<&Player::criticalChance>("criticalChance")
      .Field<&Player::defence>("defence")
      .Field<&Player::deathSound>("deathSound")
      .Field<&Player::hitSounds>("hitSounds")
      .Field<&Player::dialogueObject>("dialogueObject")
      .Field<&Player::playerMovementController>("playerMovementController")
      .Field<&Player::playerAttackController>("playerAttackController")
      .Field<&Player::animator>("animator")
      .Field<&Player::enemyDetector>("enemyDetector")
      .Field<&Player::attackZone>("attackZone")
      .Field<&Player::perksContainer>("perksContainer")
      .Field<&Player::equipSlotsContainer>("equipSlotsContainer")
      .Field<&Player::flashlight>("flashlight");
  schema.Method<&Player::Hit>("Hit")
      .Method<&Player::AddExp>("AddExp")
      .Method<&Player::HavePerk>("HavePerk")
      .Method<&Player::dead>("dead")
      .Method<&Player::SwitchFlashlight>("SwitchFlashlight");
}

void Player::Initialize() {
  // Close-up cameras look past him by leaving out his layer.
  for (const Ref<MeshView> part : At("model").AllInChildren<MeshView>()) part->object().layer = Layer::kHero;

  playerMovementController->Initialize();
  UpdateGauges();
}

// Gauges

float Player::GetMaxHP() const { return maxHp + kHealthPerStep * static_cast<float>(hpUpgardeStep); }
// Each maximum is worked out from its base and its upgrade step, so only the step has to change.
// Here a base of 5 at step 3 gives 8.
float Player::GetMaxMP() const { return maxMp + kEnergyPerStep * static_cast<float>(energyUpgradeStep); }
float Player::GetMaxARMOR() const { return maxArmor + kArmorPerStep * static_cast<float>(armorUpgradeStep); }

void Player::Hit(Ref<Object> /*attacker*/, float damage, bool /*isCrit*/) {
  // An avoided hit leaves no trace: no blood or sound, no loss of armour, and nothing added to the
  // damage records.
  if (Common::IsSuccesfull(evasion)) return;
  // Defence comes off before the armour is asked for its share: with a defence of 20, a hit of 50
  // goes on as 40.
  if (defence > 0) damage -= damage * defence / 100;

  // The armour takes its share for as long as it lasts, and the rest goes through.
  const float absorbed = glm::clamp(armor, 0.0f, std::max(damage * armorDefenceModificator, 0.0f));
  // At the base share of 0.75 a hit of 40 asks 30 of the armour, and 10 reach health. If only 10
  // armour is left, it absorbs those 10 and health loses 30.
  RemoveArmor(absorbed);
  ShowHit();
  // Records the damage after defence but with the armour's part included. It runs ahead of
  // RemoveHealth, so the fatal hit is counted before Death.
  RecordDamage(damage);
  RemoveHealth(damage - absorbed);
}

void Player::ShowHit() {
  const Common& common = *Common::Instance();
  Instantiate(*common.hitBloodFX, object().position() + kUp * kWoundHeight, object().rotation());
  GameUI::Instance()->PlayHitFx();
  AudioEngine::Instance()->PlaySound(Random::Pick(hitSounds), true);
  AudioEngine::Instance()->PlaySound3D(Random::Pick(common.hitImpacts), object().position(), true);
}

void Player::RecordDamage(float damage) {
  const LevelEngine& level = *LevelEngine::Instance();
  if (level.arenaBattleProcess) level._currArena->playerGetDamage += damage;
  // The achievement counts whole points, and the cast drops the fraction of each hit: 7.9 adds 7.
  AchievementsBD::Instance()->AddAchievementsProgress("get_damage", static_cast<int>(damage));
}

void Player::AddHealth(float value, bool canBeOverMaximum) {
  hp = canBeOverMaximum ? hp + value : std::min(hp + value, GetMaxHP());
  UpdateGauges();
}

void Player::AddArmor(float value, bool canBeOverMaximum) {
  armor = canBeOverMaximum ? armor + value : std::min(armor + value, GetMaxARMOR());
  UpdateGauges();
}

void Player::AddEnergy(float value) {
  // Unlike health and armour, energy has no option to go over its maximum.
  mp = std::min(mp + value, GetMaxMP());
  ShowNoEnergy(false);
  UpdateGauges();
}

void Player::RemoveHealth(float value) {
  hp -= value;
  // The flag keeps further damage from running Death a second time; after that only the gauges are
  // updated. Death refreshes them itself.
  if (hp <= 0 && !_death)
    Death();
  else
    UpdateGauges();
}

void Player::RemoveEnergy(float value) {
  mp -= value;
  if (mp <= 0) ShowNoEnergy(true);
  UpdateGauges();
}

void Player::RemoveArmor(float value) {
  armor = std::max(armor - value, 0.0f);
  UpdateGauges();
}

void Player::Death() {
  _death = true;
  // The last blow may have taken health below zero, so it is raised to zero before the gauges show
  // it.
  hp = std::max(hp, 0.0f);
  AudioEngine::Instance()->PlaySound(deathSound, true);
  UpdateGauges();
  GameUI::Instance()->ShowDeathPanel();
  animator->realTime = true;  // The panel has paused the game, and he must still fall.
  animator->SetTrigger("Death");
  Get<CapsuleCollider>()->SetEnabled(false);
  SetEnabled(false);
}

// Progress

void Player::AddBuildingPoint(int value) {
  // RemoveBuildingPoint arrives here with a negative value, so spending refreshes the HUD's
  // counter as well.
  buildingPoints += value;
  GameUI::Instance()->At<Text>("Main/InvasionInfoPanel/CurrencyPanel/_value").text = ToText(buildingPoints);
}

void Player::AddExp(int value) {
  // The table has one entry for each level that can still be left. With four entries, levels 0 to
  // 3 gain experience, and at level 4 it is ignored.
  if (currLevel >= std::ssize(Common::Instance()->expToLevel)) return;
  currExp += value;
  if (currExp >= expToLevel) LevelUp();
  UpdateGauges();
}

void Player::LevelUp() {
  const std::vector<int>& table = Common::Instance()->expToLevel;
  // Expects currExp to have reached expToLevel. With 30 held and 25 needed, 5 carry over to the
  // new level, whose own cost is then read from the table. If the carried amount already covers
  // that cost, the next level waits for another AddExp call.
  if (++currLevel < std::ssize(table)) {
    // The old cost must be subtracted before the next line replaces it.
    currExp -= expToLevel;
    expToLevel = table[currLevel];
  } else {
    currExp = expToLevel;  // At the last level the gauge stays full.
  }
  GameUI::Instance()->levelUpWindow->ShowWindow();
  UpdateGauges();
  // The level rises by one at a time, so the comparison for equality cannot skip past it.
  if (currLevel == kAchievementLevel) AchievementsBD::Instance()->AddAchievementsProgress("level_5", 1);
}

void Player::AddPerk(const PlayerPerk& perk, int targetLevel) {
  PlayerPerk& owned = *Instantiate(perk.object(), perksContainer).Get<PlayerPerk>();
  // The level has to be set before ApplyEffect, which reads the effect for currLevel. The
  // catalogue perk keeps its own level, as only the copy is changed.
  owned.currLevel = targetLevel;
  owned.ApplyEffect();
}

bool Player::HavePerk(std::string_view perkIdent) const { return static_cast<bool>(FindPerk(perkIdent)); }

float Player::GetPerkEffectValue(std::string_view perkIdent) const {
  const Ref<PlayerPerk> perk = FindPerk(perkIdent);
  return perk ? perk->GetCurrEffectValue() : 0;
}

Ref<PlayerPerk> Player::FindPerk(std::string_view perkIdent) const {
  // Returns the first match, so if he owned two perks with the same ident, only the first one's
  // value would be read.
  for (const Ref<PlayerPerk> perk : perksContainer->AllInChildren<PlayerPerk>()) {
    if (perk->ident == perkIdent) return perk;
  }
  return {};
}

// Equipment

void Player::EquipItem(vt::EquipItem& item) {
  // Being a child of the slot is what marks it as taken, since GetItemFromEquipSlot looks for an
  // item beneath it. With no free slot the index would be -1, which is no child.
  item.object().SetParent(equipSlotsContainer->Child(GetFreeEquipSlot()));
  item.ApplyEffect();
}

void Player::UnEquipItem(int slot) {
  // The slot must hold an item. Moving it under the bag below is what frees the slot.
  vt::EquipItem& item = *GetItemFromEquipSlot(slot);
  item.RemoveEffect();
  item.object().SetParent(Bag::Instance()->object());
}

int Player::GetFreeEquipSlot() const {
  // Goes up from slot 0, so a gap left by an item taken off is filled before later slots.
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    if (!GetItemFromEquipSlot(slot)) return slot;
  }
  return -1;
}

Ref<EquipItem> Player::GetItemFromEquipSlot(int slotIndex) const {
  return equipSlotsContainer->Child(slotIndex).GetInChildren<vt::EquipItem>();
}

Ref<EquipItem> Player::GetEquipItem(std::string_view ident) const {
  for (const Ref<vt::EquipItem> item : equipSlotsContainer->AllInChildren<vt::EquipItem>()) {
    if (item->ident == ident) return item;
  }
  return {};
}

bool Player::ItemAlreadyEquipped(std::string_view ident) const {
  return static_cast<bool>(GetEquipItem(ident));
}

// Aim

void Player::SetTarget(Object& target) {
  // The old enemy must lose its marker before currentTarget is overwritten, because nothing else
  // here remembers which one carries it. Setting the same target again turns its marker off and
  // back on.
  if (currentTarget) MarkAsTarget(*currentTarget, false);
  currentTarget = target;
  MarkAsTarget(target, true);
  ShowAim();
}

void Player::ClearTarget() {
  if (currentTarget) MarkAsTarget(*currentTarget, false);
  currentTarget = {};
  ShowAim();
}

void Player::ShowAim() {
  const bool aiming = static_cast<bool>(currentTarget);
  const Ref<Weapon> weapon = playerAttackController->currentWeapon;
  const Ref<Psi> psi = playerAttackController->currentPsi;
  GameUI& hud = *GameUI::Instance();

  if (aiming) {
    attackZone->ShowAttackZone();
    // During a reload the buttons are left as they are, so a new target does not enable them
    // early. With no weapon there is no reload to wait for.
    if (!weapon || !weapon->reloadProcess) hud.EnableAttackButtons();
  } else {
    attackZone->HideAttackZone();
    hud.DisableAttackButtons();
  }
  // The power reads currentTarget to set its button, so the target must already be changed when
  // ShowAim runs. Both callers see to that.
  if (psi) psi->UpdatePsiButton();
  hud.attackButtonMain->At("NoTarget").SetActive(!aiming);
  animator->SetBool("AimingMode", aiming);
}

void Player::LookAt(const Object& target) {
  const Vec3 way = Flat(target.position() - object().position());
  // A target directly above or below him, or at the same spot, leaves no level direction to face,
  // so he keeps his rotation.
  if (Normalized(way) == Vec3(0)) return;
  object().SetRotation(Slerp(object().rotation(), LookRotation(way), kTurnRate * Time::RealDelta()));
}

void Player::SwitchFlashlight(bool active) { flashlight->SetActive(active); }

}  // namespace vt
