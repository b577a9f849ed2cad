#pragma once

#include <DetourObstacleAvoidance.h>

#include <span>
#include <vector>

#include "runtime/navigation/walker.h"

namespace vt {

/// A walker as the crowd sees it.
struct CrowdMember {
  explicit CrowdMember(NavMesh& mesh) : walker(mesh) {}

  Walker walker;
  Vec3 velocity{0};
  float radius = 0;
  float speed = 0;
  float acceleration = 0;
  bool yields = true;
};

/// Walks its members along their routes, steering them around each other and easing them apart.
/// Detour's own crowd pushes every member alike and queues its searches; here the hero stands firm.
class Crowd {
public:
  Crowd();

  void Advance(std::span<CrowdMember* const> members, float seconds);

private:
  static constexpr int kMaxNeighbours = 6;

  /// One member's working figures for a frame.
  struct Stride {
    struct Neighbour {
      const Stride* stride;
      float gap;
    };

    void Notice(const Stride& other, float gap);
    std::span<const Neighbour> Neighbours() const { return std::span(neighbours).first(neighbourCount); }

    CrowdMember* member;
    Vec3 position;
    Vec3 wanted{0};  ///< The velocity it would take if it were alone.
    std::array<Neighbour, kMaxNeighbours> neighbours{};
    int neighbourCount = 0;
  };

  void FollowGoals(std::span<CrowdMember* const> members, float seconds);
  void FindNeighbours();
  Vec3 Dodge(const Stride& stride);
  void EaseApart();

  size_t _firstToSearch = 0;
  std::vector<Stride> _strides;
  dtObstacleAvoidanceQuery _avoidance;
};

}  // namespace vt
