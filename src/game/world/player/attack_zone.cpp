/*
 * Shapes the hero's cone of fire, a wide zone for the present spread and a narrow one for the
 * least. ShowAttackZone fits both to the target and reveals them a moment later; OnFrame then
 * refits them periodically while they are showed. AddAngle widens the spread, and OnFrame narrows
 * it again once battle mode has run out. Shots are placed between pointL and pointR.
 */
#include "game/world/player/attack_zone.h"

#include "game/world/player/player.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kAppearDelay = 0.02f;
constexpr float kFitPeriod = 0.03f;
constexpr float kBattleModeTime = 1.5f;
constexpr float kNarrowStep = 0.02f;

}  // namespace

void AttackZone::Describe(Schema<AttackZone>& schema) {
  schema.Field<&AttackZone::maxAttackDistance>("maxAttackDistance")
      .Field<&AttackZone::player>("player")
      .Field<&AttackZone::attackZoneMinAngle>("attackZoneMinAngle")
      .Field<&AttackZone::pointL>("pointL")
      .Field<&AttackZone::pointR>("pointR");
}

void AttackZone::ShowAttackZone() {
  showed = true;
  FitToTarget();
  AppearShortly();
}

Routine AttackZone::AppearShortly() {
  // By then the hero has turned to his target, so that the cone is not seen to swing round.
  co_await Seconds(kAppearDelay);
  // Reads the flag anew after the wait, so a HideAttackZone call in between is not undone.
  SetVisible(showed);
}

void AttackZone::HideAttackZone() {
  showed = false;
  SetVisible(false);
}

void AttackZone::SetVisible(bool visible) {
  object().Child(0).SetActive(visible);
  object().Child(1).SetActive(visible);
  attackZoneMinAngle->SetActive(visible);
}

void AttackZone::SetAngleBaseParameters(float baseAngle, float widestAngle, Vec3 muzzle) {
  minAngle = baseAngle;
  maxAngle = widestAngle;
  // A new base or limit may leave less room for the extra spread. With a base of 2 and a limit of
  // 5, an extra of 4 is cut to 3.
  additionalAngle = std::min(additionalAngle, maxAngle - minAngle);

  // The muzzle comes in world space, while both zones are placed relative to the parent. Dropping
  // z keeps them in the parent's plane.
  Vec3 tip = object().parent()->ToLocal(muzzle);
  tip.z = 0;
  object().SetLocalPosition(tip);
  attackZoneMinAngle->SetLocalPosition(tip);
  FitToTarget();
}

void AttackZone::SetBattleMode() {
  onBattle = true;
  // Each call starts the full 1.5 seconds again, so the spread does not narrow while calls keep
  // coming.
  _battleModeTimer = kBattleModeTime;
}

void AttackZone::AddAngle(float modificator) {
  // Adds nothing once the spread has reached maxAngle.
  if (maxAngle > minAngle + additionalAngle) additionalAngle += modificator;
}

Vec3 AttackZone::GetShootPosition() const {
  return Lerp(pointL->position(), pointR->position(), Random::Range(0, 1));
}

Vec3 AttackZone::GetTargetShootPosition() const { return Lerp(pointL->position(), pointR->position(), 0.5f); }

void AttackZone::OnFrame() {
  if (showed && _distanceDelayTimer > 0)
    _distanceDelayTimer -= Time::Delta();
  else if (showed)
    FitToTarget();

  if (onBattle) {
    _battleModeTimer -= Time::Delta();
    onBattle = _battleModeTimer > 0;
  } else if (additionalAngle > 0) {
    Narrow();
  }
}

void AttackZone::FitToTarget() {
  // Without a target the zones keep their last shape. The timer is not restarted, so OnFrame tries
  // again in the next frame.
  if (!player->currentTarget) return;
  const float distance = Distance(player->object().position(), player->currentTarget->position());
  const float reach = distance / maxAttackDistance;
  // Width grows with distance, so the angle looks the same at any range. With maxAttackDistance
  // 10, a target at 5 and angles 2 + 1, reach is 0.5, and the zones are 1.5 and 1 wide and 5 long.
  object().SetLocalScale({reach * (minAngle + additionalAngle), 1, distance});
  attackZoneMinAngle->SetLocalScale({reach * minAngle, 1, distance});
  _distanceDelayTimer = kFitPeriod;
}

void AttackZone::Narrow() {
  _reduceAngleTimer -= Time::Delta();
  if (_reduceAngleTimer > 0) return;
  _reduceAngleTimer = kNarrowPeriod;
  // Stops at exactly 0, after which OnFrame no longer calls this.
  additionalAngle = std::max(additionalAngle - kNarrowStep, 0.0f);
}

}  // namespace vt
