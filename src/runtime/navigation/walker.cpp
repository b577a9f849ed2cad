#include "runtime/navigation/walker.h"

#include <glm/gtc/type_ptr.hpp>

namespace vt {
namespace {

constexpr float kSearchInterval = 1;
/// A search that combed the whole floor is not repeated so soon, unless the floor changes.
constexpr float kRestPerEffort = 0.001f;
/// A goal that moves less than this drags the route's end along; one that jumps farther needs a new route.
constexpr float kLongestDrag = 1;
constexpr float kShortcutRange = 12;
constexpr Vec3 kArrivalReach(0.03f, 1.5f, 0.03f);
/// Authored places lie on round numbers, as the tiles' seams do, and a walk exactly along a seam never gets
/// past a corner of four tiles.
constexpr Vec3 kOffTheSeams(0.004f, 0, 0.007f);

}  // namespace

Walker::Walker(NavMesh& mesh) : _mesh(mesh) {
  _corridor.init(NavMesh::kMaxRoutePolygons + 1);
  const Vec3 nowhere(0);
  _corridor.reset(0, &nowhere.x);
}

bool Walker::Place(Vec3 position) {
  const NavMesh::Spot spot = _mesh.Nearest(position).value_or(NavMesh::Spot{0, position});
  _corridor.reset(spot.polygon, &spot.position.x);
  _routedGoal.reset();
  return IsPlaced();
}

Vec3 Walker::Position() const { return glm::make_vec3(_corridor.getPos()); }

void Walker::Recover() {
  _untilNextSearch = std::min(_untilNextSearch, kSearchInterval);
  _routeInDoubt = true;
  if (!_corridor.isValid(_corridor.getPathCount(), _mesh.Query(), _mesh.Filter())) Place(Position());
}

void Walker::Slide(Vec3 offset) {
  if (!IsPlaced()) return;
  const Vec3 wanted = Position() + offset;
  _corridor.movePosition(&wanted.x, _mesh.Query(), _mesh.Filter());
  // Without a route to keep, the corridor would grow into a trail of everywhere it has been.
  if (!_routedGoal) {
    const Vec3 here = Position();
    _corridor.reset(_corridor.getFirstPoly(), &here.x);
  }
}

void Walker::SetGoal(std::optional<Vec3> goal) {
  _goal = goal ? std::optional(*goal + kOffTheSeams) : std::nullopt;
  if (!goal || (_routedGoal && glm::distance(*goal, *_routedGoal) > kLongestDrag)) _routedGoal.reset();
}

void Walker::FollowGoal(float seconds, int& effortLeft) {
  if (!_goal || !IsPlaced()) return;
  if (glm::all(glm::lessThan(glm::abs(*_goal - Position()), kArrivalReach))) return SetGoal(std::nullopt);
  _untilNextSearch -= seconds;
  if (_routedGoal && *_routedGoal != *_goal) {
    _corridor.moveTargetPosition(&_goal->x, _mesh.Query(), _mesh.Filter());
    _routedGoal = _goal;
    _routeInDoubt = true;
  }
  const bool due = !_routedGoal || (_routeInDoubt && _untilNextSearch <= 0);
  if (due && effortLeft > 0) effortLeft -= Search();
}

int Walker::Search() {
  const NavMesh::Spot here{_corridor.getFirstPoly(), Position()};
  const NavMesh::Route route = _mesh.FindRoute(here, _mesh.Nearest(*_goal).value_or(here));
  _corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
  _routedGoal = _goal;
  _untilNextSearch = kSearchInterval + route.effort * kRestPerEffort;
  _routeInDoubt = false;
  return route.effort;
}

Walker::Course Walker::Ahead() {
  if (!_routedGoal) return {};
  constexpr int kCorners = 4;
  Vec3 corners[kCorners];
  unsigned char flags[kCorners];
  dtPolyRef polygons[kCorners];
  const int count =
      _corridor.findCorners(&corners[0].x, flags, polygons, kCorners, _mesh.Query(), _mesh.Filter());
  if (count == 0) return {};
  // A search goes from polygon to polygon and can bend in open space; looking past the corner mends that.
  if (count > 1)
    _corridor.optimizePathVisibility(&corners[1].x, kShortcutRange, _mesh.Query(), _mesh.Filter());

  const Vec3 way = Flat(corners[0] - Position());
  const float length = glm::length(way);
  return {way / length, length, (flags[0] & DT_STRAIGHTPATH_END) != 0};
}

}  // namespace vt
