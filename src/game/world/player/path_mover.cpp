/*
 * Leads a figure through the waypoints of a path, one at a time. MoveOnPath sets the speed and the
 * first waypoint, and OnFrame then steers until each point is reached and picks the next. After
 * the last one EndPath undoes the setup and tells the listeners. A set _currPath is what marks a
 * walk as under way.
 */
#include "game/world/player/path_mover.h"

#include "game/world/player/player_movement_controller.h"
#include "runtime/animation/animator.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kArrivalDistance = 0.3f;

}  // namespace

void WaypointsPath::Describe(Schema<WaypointsPath>& schema) {
  schema.Field<&WaypointsPath::wayPoints>("wayPoints");
}

void PathMover::Describe(Schema<PathMover>& schema) {
  schema.Field<&PathMover::isPlayer>("isPlayer")
      .Field<&PathMover::driveAnimator>("driveAnimator")
      .Field<&PathMover::moveAnimatorParameter>("moveAnimatorParameter")
      .Field<&PathMover::EndPathEvent>("EndPathEvent");
  schema.Method<&PathMover::walking>("walking");
}

void PathMover::MoveOnPath(WaypointsPath& targetPath, bool isWalk, bool reversePath,
                           std::function<void()> eventAfterEnd, bool unblockMovementInEnd) {
  // HeadFor needs at least one point: on an empty path a reversed walk would start at index -1.
  if (targetPath.wayPoints.empty()) Fail("the path \"{}\" has no waypoints", targetPath.object().name);

  NavAgent& agent = *Get<NavAgent>();
  // A walk that replaces another finds the agent's speed already altered. Saving it again would
  // divide it by kRunToWalk twice and lose the normal speed.
  if (!walking()) moveSpeedBeforePath = agent.speed;
  agent.speed = moveSpeedBeforePath / (isWalk ? PlayerMovementController::kRunToWalk : 1);

  if (isPlayer) {
    Get<PlayerMovementController>()->LockMovement();
    At<Animator>("model").SetBool("IsWalk", isWalk);
  } else {
    SetNpcWalking(true);
  }
  agent.SetStopped(false);

  // Drops the callback of a replaced walk, so it cannot fire at the end of this one.
  EndPathEvent.RemoveListeners();
  if (eventAfterEnd) EndPathEvent.Add(std::move(eventAfterEnd));

  _currPath = targetPath;
  HeadFor(reversePath ? static_cast<int>(targetPath.wayPoints.size()) - 1 : 0);
  walkMode = isWalk;
  isReversePath = reversePath;
  _unblockMovementInEnd = unblockMovementInEnd;
}

void PathMover::MoveToPoint(Vec3 targetPosition) { Get<NavAgent>()->SetDestination(targetPosition); }

void PathMover::OnFrame() {
  if (!walking()) return;
  SetPace(PlayerMovementController::Pace(walkMode));

  if (Distance(object().position(), _pathDestinationPosition) > kArrivalDistance)
    return MoveToPoint(_pathDestinationPosition);

  // With three waypoints a forward walk visits 0, 1, 2 and ends when next is 3; a reversed one
  // visits 2, 1, 0 and ends at -1.
  const int next = _pathPoint + (isReversePath ? -1 : 1);
  if (next >= 0 && next < std::ssize(_currPath->wayPoints))
    HeadFor(next);
  else
    EndPath(*_currPath->wayPoints[_pathPoint]);
}

void PathMover::HeadFor(int index) {
  _pathPoint = index;
  _pathDestinationPosition = _currPath->GetPointPosition(index);
}

void PathMover::EndPath(const Object& lastPoint) {
  object().SetRotation(lastPoint.rotation());
  _currPath = {};
  NavAgent& agent = *Get<NavAgent>();
  agent.ResetPath();
  agent.speed = moveSpeedBeforePath;
  SetPace(0);

  if (isPlayer) {
    if (_unblockMovementInEnd) Get<PlayerMovementController>()->UnLockMovement();
    At<Animator>("model").SetBool("IsWalk", false);
  } else {
    SetNpcWalking(false);
  }
  // Comes last, so listeners find walking() false and the normal speed restored.
  EndPathEvent.Invoke();
}

void PathMover::SetPace(float pace) {
  if (driveAnimator) object().Child(0).Get<Animator>()->SetFloat(moveAnimatorParameter, pace);
}

void PathMover::SetNpcWalking(bool walking) {
  At("[SPECIAL]/NavMeshCollision").SetActive(!walking);
  Get<NavAgent>()->SetEnabled(walking);
}

}  // namespace vt
