/*
 * Plays a fight frame by frame: it reads the hero and his foes, and answers with keys and a click
 * on the weapon panel. Act chooses a weapon first, then a way to go, and last whether to fire,
 * because the later choices depend on the weapon in hand. The way and the time of the last effect
 * are kept between frames; the one steadies his steps, the other tells when shooting from afar is
 * fruitless. Keys stay as Act sets them, so whoever calls it must end with LetGo.
 */
#include "driver/fighter.h"

#include <algorithm>

#include "driver/command.h"
#include "driver/hero_legs.h"
#include "game/interface/hud/game_ui.h"
#include "game/world/enemy/enemy.h"
#include "game/world/items/game_item.h"
#include "game/world/layers.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/input/input.h"
#include "runtime/navigation/navigation.h"
#include "runtime/physics/physics.h"

namespace vt {
namespace {

// Distances to an enemy
constexpr float kSwingDistance = 1.9f;
constexpr float kSafeDistance = 4.2f;
constexpr float kBlastDistance = 4;

constexpr float kLookAhead = 0.7f;  ///< He tries each way out in steps of this length,
constexpr int kLookAheadSteps = 3;  ///< and so many of them.
constexpr int kWaysOut = 16;
constexpr float kShotRange = 7;
// To either side of a shot's path, so the lane he avoids is 1.8 metres wide.
constexpr float kShotBerth = 0.9f;

// What he minds, as against an enemy one metre away
constexpr float kShotDanger = 0.5f;
constexpr float kDeadEndDanger = 0.05f;  ///< For each step that a way lacks.
constexpr float kStrayDanger = 0.004f;   ///< For each metre from where the fight began.
constexpr float kTurnDanger = 0.01f;

constexpr float kSupplyRange = 14;
constexpr float kLowHealth = 0.5f;
constexpr float kPsiWorthyHealth = 25;
constexpr float kPsiPause = 1;
// Seconds without effect after which he closes in even with a ranged weapon.
constexpr float kPatience = 4;

/// From the most liked to the least.
constexpr int kFavourites[] = {WeaponSlot::kAutomat, WeaponSlot::kPlasmer, WeaponSlot::kShotgun,
                               WeaponSlot::kPistol,  WeaponSlot::kQuasar,  WeaponSlot::kRocketLauncher,
                               WeaponSlot::kPickaxe};

constexpr std::pair<GameItem::ItemType, int> kAmmunition[] = {
    {GameItem::ItemType::PistolAmmo, WeaponSlot::kPistol},
    {GameItem::ItemType::ShotgunAmmo, WeaponSlot::kShotgun},
    {GameItem::ItemType::AutomatAmmo, WeaponSlot::kAutomat},
    {GameItem::ItemType::PlasmerAmmo, WeaponSlot::kPlasmer}};

bool IsLoaded(const Weapon& weapon) { return weapon.currAmmo + weapon.bagAmmo > 0; }

void Tap(Key key) {
  Input::Get().SetKey(key, true);
  Input::Get().SetKey(key, false);
}

// Compares the place with the nearest walkable point on the flat, so a difference in height does
// not count against it.
bool IsWalkable(Vec3 place) {
  constexpr float kSlack = 0.1f;
  const std::optional<Vec3> nearest = Navigation::Nearest(place);
  return nearest && Length(Flat(*nearest - place)) < kSlack;
}

// A shot threatens only what lies ahead of it. Three metres ahead and 0.5 aside is in the line;
// 1.2 aside, or anywhere behind the shot, is not.
bool IsInLineOfFire(Vec3 place) {
  return std::ranges::any_of(
      Physics::Overlapping(place, kShotRange, MaskOf(Layer::kEnemyShot)), [&](Ref<Collider> collider) {
        const Object& shot = collider->object();
        const Vec3 offset = Flat(place - shot.position());
        return glm::dot(offset, shot.forward()) > 0 && std::abs(glm::dot(offset, shot.right())) < kShotBerth;
      });
}

}  // namespace

// Needs a living scene with a hero in it. The clock of effects starts now, or the fight would look
// like a stalemate from its first frame.
Fighter::Fighter(Session& session, bool keepWeapon)
    : _session(session),
      _hero(Player::Instance()),
      _keepWeapon(keepWeapon),
      _ground(_hero->object().position()),
      _lastEffect(Time::Now()) {}

bool Fighter::HasFoes() {
  const Player& hero = *Player::Instance();
  return hero.playerAttackController->currentWeapon && (hero.currentTarget || !hero.attackers.empty());
}

void Fighter::LetGo() {
  SteerHero({});
  Input::Get().SetKey(Key::Space, false);
}

void Fighter::Act() {
  ChooseWeapon();
  // Choosing a weapon may click through the session, so the hero is checked again before anything
  // below reads him.
  if (!_hero) return;
  // Comes before ChooseWay, which asks how long the blows have been without effect.
  WatchEffect();
  _way = ChooseWay();
  SteerHero(_way);
  UsePsi();

  const Weapon& weapon = *_hero->playerAttackController->currentWeapon;
  const Ref<Object> target = _hero->currentTarget;
  const bool inReach = target && (weapon.IsRanged() || DistanceTo(*target) < kSafeDistance);
  // A kept launcher is fired at any distance, since he may not change to another weapon.
  const bool ownBlast = target && weapon.weaponIndex == WeaponSlot::kRocketLauncher && !_keepWeapon &&
                        DistanceTo(*target) < kBlastDistance;
  Input::Get().SetKey(Key::Space, inReach && !ownBlast);
  // Reloads only while there is nobody to shoot at; with a clip of 30, that is below 15 rounds.
  if (!target && weapon.currAmmo < weapon.GetClipAmmo() / 2) Tap(Key::R);
}

float Fighter::DistanceTo(const Object& other) const {
  return Distance(_hero->object().position(), other.position());
}

// Weapons

bool Fighter::Suits(const Weapon& weapon) const {
  const Ref<Object> target = _hero->currentTarget;
  const bool pointBlank = target && DistanceTo(*target) < kBlastDistance;
  return IsLoaded(weapon) && !(weapon.weaponIndex == WeaponSlot::kRocketLauncher && pointBlank);
}

void Fighter::ChooseWeapon() {
  const PlayerAttackController& hands = *_hero->playerAttackController;
  const Weapon& current = *hands.currentWeapon;
  // A kept weapon stays unless it is a ranged one that has run dry; then the search below runs
  // after all.
  if (_keepWeapon ? !current.IsRanged() || IsLoaded(current) : Suits(current)) return;

  for (const int slot : kFavourites) {
    const Weapon& weapon = *hands.GetWeapon(slot);
    // Weapons that are not ranged need no ammunition, which leaves the pickaxe at the end of the
    // list as the last resort.
    if (!weapon.canEquip || (weapon.IsRanged() && !Suits(weapon))) continue;
    // Nothing better came before it, so no key is tapped again in every frame.
    if (weapon.IsCurrent()) return;
    // Slot 0 is on the key 1, slot 2 on the key 3. The quasar is picked on the panel instead, and
    // if that click is refused the search goes on.
    if (slot != WeaponSlot::kQuasar) return Tap(static_cast<Key>(static_cast<int>(Key::Digit1) + slot));
    if (TryClick(_session, GameUI::Instance()->weaponSelectorPanel->Child(slot))) return;
  }
}

void Fighter::UsePsi() {
  const Ref<Object> target = _hero->currentTarget;
  if (_keepWeapon || !target || _hero->mp <= 0 || Time::Now() < _nextPsi) return;
  if (target->Get<Enemy>()->hp < kPsiWorthyHealth || DistanceTo(*target) > kSafeDistance) return;
  Tap(Key::Q);
  _nextPsi = Time::Now() + kPsiPause;
}

// Footwork

Vec3 Fighter::ChooseWay() {
  const auto distance = [&](Ref<Enemy> enemy) { return DistanceTo(enemy->object()); };
  // The least of an empty range is undefined, hence the check.
  const Ref<Enemy> nearest =
      _hero->attackers.empty() ? nullptr : std::ranges::min(_hero->attackers, {}, distance);
  const Ref<Object> target = _hero->currentTarget;
  const bool ranged = _hero->playerAttackController->currentWeapon->IsRanged();
  const bool fruitless = TimeWithoutEffect() > kPatience;

  // Supplies go before foes. After them, he closes in for a blow or when shots do nothing, and
  // otherwise stands and shoots until pressed or shot at.
  if (const Vec3 way = WayToSupplies(); way != Vec3(0)) return way;
  if (!target) return nearest ? Route::To(nearest->object().position()).heading : Vec3(0);
  if ((!ranged || fruitless) && DistanceTo(*target) > kSwingDistance)
    return Route::To(target->position()).heading;
  if (!ranged) return {};
  const bool pressed = nearest && distance(nearest) < kSafeDistance;
  return pressed || IsInLineOfFire(_hero->object().position()) ? SafestWay() : Vec3(0);
}

void Fighter::WatchEffect() {
  if (!HasFoes()) _lastEffect = Time::Now();
  if (!_hero->currentTarget) return;
  const float health = _hero->currentTarget->Get<Enemy>()->hp;
  // Any change of health counts. A target seen for the first time is entered as 0, so one with 40
  // restarts the clock; 40 again does not, and 35 does.
  if (std::exchange(_healthSeen[_hero->currentTarget.get()], health) != health) _lastEffect = Time::Now();
}

Vec3 Fighter::WayToSupplies() const {
  const PlayerAttackController& hands = *_hero->playerAttackController;
  const bool hurt = _hero->hp < _hero->GetMaxHP() * kLowHealth;
  const bool dry = !_keepWeapon && !IsLoaded(*hands.currentWeapon);
  if (!hurt && !dry) return {};

  const auto needs = [&](const GameItem& item) {
    if (item.itemType == GameItem::ItemType::Health) return hurt;
    return dry && std::ranges::any_of(kAmmunition, [&](const auto& kind) {
             return item.itemType == kind.first && hands.GetWeapon(kind.second)->canEquip;
           });
  };
  // Starting from the range drops longer walks: a pickup 10 metres off behind a wall, with a route
  // of 18, is left alone.
  Route best{.length = kSupplyRange};
  for (const Ref<Collider> pickup :
       Physics::Overlapping(_hero->object().position(), kSupplyRange, MaskOf(Layer::kPickup))) {
    const Ref<GameItem> item = pickup->Get<GameItem>();
    if (!item || !needs(*item)) continue;
    const Route route = Route::To(item->object().position());
    if (route.gap < kLookAhead && route.length < best.length) best = route;
  }
  return best.heading;
}

Vec3 Fighter::SafestWay() const {
  const Vec3 here = _hero->object().position();
  Vec3 safest(0);
  float leastDanger = std::numeric_limits<float>::infinity();
  for (int i = 0; i < kWaysOut; ++i) {
    const Vec3 way = FromEuler({0, 360.0f * static_cast<float>(i) / kWaysOut, 0}) * kForward;
    int steps = 0;
    // Looks at 0.7, 1.4 and 2.1 metres and stops at the first place that cannot be walked on, so
    // he never plans across a gap.
    while (steps < kLookAheadSteps && IsWalkable(here + way * (kLookAhead * static_cast<float>(steps + 1))))
      ++steps;
    if (steps == 0) continue;

    const Vec3 end = here + way * (kLookAhead * static_cast<float>(steps));
    // Averages the first step and the end, so a way that brushes past an enemy is not judged by
    // its end alone. A way of two steps pays 0.05 for the missing third; keeping his direction
    // saves 0.01, and turning back costs as much.
    const float danger = (DangerAt(here + way * kLookAhead) + DangerAt(end)) / 2 +
                         kDeadEndDanger * static_cast<float>(kLookAheadSteps - steps) -
                         kTurnDanger * glm::dot(way, _way);
    if (danger < leastDanger) std::tie(safest, leastDanger) = std::pair(way, danger);
  }
  return safest;
}

float Fighter::DangerAt(Vec3 place) const {
  float danger = kStrayDanger * Distance(place, _ground) + (IsInLineOfFire(place) ? kShotDanger : 0);
  for (const Ref<Enemy> enemy : _hero->attackers) {
    // Danger falls with the square of the distance: 1 at one metre, 0.25 at two. The floor of half
    // a metre caps it at 4 and prevents a division by zero.
    const float distance = std::max(Distance(place, enemy->object().position()), 0.5f);
    danger += 1 / (distance * distance);
  }
  return danger;
}

}  // namespace vt
