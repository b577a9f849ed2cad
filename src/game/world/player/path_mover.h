#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/scene/event.h"

namespace vt {

class NavAgent;

/// The points of a scripted walk. It hides itself; only their poses matter.
class WaypointsPath : public Component {
public:
  static void Describe(Schema<WaypointsPath>& schema);

  Vec3 GetPointPosition(int index) const { return wayPoints.at(index)->position(); }

  std::vector<Ref<Object>> wayPoints;

private:
  void OnStart() override { object().Hide(); }
};

/// Walks the hero or a person along a path in a cut-scene.
class PathMover : public Component {
public:
  static void Describe(Schema<PathMover>& schema);

  /// Replaces a walk under way, whose end then never comes. `eventAfterEnd` may be empty.
  void MoveOnPath(WaypointsPath& targetPath, bool isWalk, bool reversePath,
                  std::function<void()> eventAfterEnd, bool unblockMovementInEnd);
  void MoveToPoint(Vec3 targetPosition);
  bool walking() const { return static_cast<bool>(_currPath); }

  bool isPlayer = true;
  bool driveAnimator = true;
  std::string moveAnimatorParameter = "MoveX";
  Event EndPathEvent;

private:
  void OnFrame() override;

  void EndPath(const Object& lastPoint);
  void SetPace(float pace);
  /// A standing person is an obstacle; a walking one is an agent.
  void SetNpcWalking(bool walking);

  /// Heads for waypoint `index` of the current path.
  void HeadFor(int index);

  Ref<WaypointsPath> _currPath;
  int _pathPoint = 0;
  Vec3 _pathDestinationPosition{0};
  bool walkMode = false;
  bool isReversePath = false;
  bool _unblockMovementInEnd = false;
  float moveSpeedBeforePath = 0;
};

}  // namespace vt
