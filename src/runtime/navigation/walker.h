#pragma once

#include <DetourPathCorridor.h>

#include <optional>

#include "runtime/navigation/nav_mesh.h"

namespace vt {

/// One character's footing on the navigation mesh, and its route to a goal that may keep moving.
class Walker {
public:
  /// Which way the route leads from here.
  struct Course {
    Vec3 direction{0};   ///< Level and of unit length; zero when there is nowhere to go.
    float toCorner = 0;  ///< How far that direction holds.
    bool lastLeg = true;
  };

  explicit Walker(NavMesh& mesh);

  /// Stands on the surface nearest to `position`; false when there is none near.
  bool Place(Vec3 position);
  bool IsPlaced() const { return _corridor.getFirstPoly() != 0; }
  Vec3 Position() const;
  /// Finds its feet and its route again after tiles were replaced.
  void Recover();
  /// Moves by `offset` as far as the surface lets it, sliding along edges.
  void Slide(Vec3 offset);

  void SetGoal(std::optional<Vec3> goal);
  bool HasGoal() const { return _goal.has_value(); }
  /// Keeps the route aimed at the goal, and drops a goal that is reached.
  /// Searching anew is dear: it is paid from `effortLeft`, and waits when that is used up.
  void FollowGoal(float seconds, int& effortLeft);
  Course Ahead();

private:
  /// Returns the effort that it took.
  int Search();

  NavMesh& _mesh;
  dtPathCorridor _corridor;
  std::optional<Vec3> _goal;
  std::optional<Vec3> _routedGoal;  ///< The goal that the route was last aimed at; none without a route.
  float _untilNextSearch = 0;
  bool _routeInDoubt = false;  ///< Something changed, so a search might now find a better route.
};

}  // namespace vt
