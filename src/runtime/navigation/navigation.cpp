/*
 * Answers questions about ways and places through NavSpace::Mesh, which first brings the mesh up
 * to date with the scenery.
 */
#include "runtime/navigation/navigation.h"

#include "runtime/navigation/nav_space.h"

namespace vt {

float NavPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

void Navigation::Build() { NavSpace::Get().Build(); }

std::optional<Vec3> Navigation::Nearest(Vec3 position) {
  const auto spot = NavSpace::Get().Mesh().Nearest(position);
  return spot ? std::optional(NavSpace::Grounded(spot->position)) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
  const NavMesh& mesh = NavSpace::Get().Mesh();
  const auto start = mesh.Nearest(from);
  if (!start) return {};
  const auto goal = mesh.Nearest(to);
  // Without a goal on the mesh the route runs from the start to itself, and the path does not
  // count as complete.
  const NavMesh::Route route = mesh.FindRoute(*start, goal.value_or(*start));
  return {mesh.Corners(start->position, route), goal && route.polygons.back() == goal->polygon};
}

}  // namespace vt
