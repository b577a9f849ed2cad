/*
 * Moves a set of walkers by one frame. Advance lets them follow their goals, notes each one's
 * wanted velocity and close neighbours in _strides, bends that velocity to dodge, takes the step,
 * eases overlaps apart and only then slides the walkers over the mesh. Neighbours point into
 * _strides, so it must not be sorted or resized between FindNeighbours and the end of the frame.
 */
#include "runtime/navigation/crowd.h"

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

constexpr int kSearchEffortPerFrame = 1500;
constexpr float kNoticeGap = 1.5f;
constexpr float kStoreyHeight = 1.8f;
constexpr int kEasingRounds = 2;
constexpr float kEasingShare = 0.7f;

constexpr dtObstacleAvoidanceParams kDodging{.velBias = 0.4f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = 1.5f,
                                             .adaptiveDivs = 5,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 2};

// On the last leg the speed falls with the square root of the distance, which needs half the
// acceleration for braking: at 30, with 0.3 m left, it is 3 m/s. Distance over time keeps the last
// step from overshooting, so `seconds` must be above zero.
Vec3 WantedVelocity(CrowdMember& member, float seconds) {
  const Walker::Course course = member.walker.Ahead();
  if (!course.lastLeg) return course.direction * member.speed;
  const float canBrakeFrom = std::sqrt(member.acceleration * course.toCorner);
  return course.direction * std::min({member.speed, canBrakeFrom, course.toCorner / seconds});
}

}  // namespace

Crowd::Crowd() { _avoidance.init(kMaxNeighbours, 1); }

void Crowd::Advance(std::span<CrowdMember* const> members, float seconds) {
  FollowGoals(members, seconds);
  _strides.clear();
  for (CrowdMember* member : members) {
    _strides.push_back({member, member->walker.Position(), WantedVelocity(*member, seconds)});
  }
  FindNeighbours();

  for (Stride& stride : _strides) {
    CrowdMember& member = *stride.member;
    // Who wants to stand does so at once, without braking or dodging, though a yielding member can
    // still be eased aside.
    if (stride.wanted == Vec3(0)) {
      member.velocity = Vec3(0);
      continue;
    }
    const Vec3 change = Dodge(stride) - member.velocity;
    const float most = member.acceleration * seconds;
    member.velocity += glm::length(change) > most ? glm::normalize(change) * most : change;
  }
  for (Stride& stride : _strides) stride.position += stride.member->velocity * seconds;
  for (int round = 0; round < kEasingRounds; ++round) EaseApart();

  // Steps and shoves alike are made along the surface, so nobody is pushed through a wall.
  for (Stride& stride : _strides) {
    Walker& walker = stride.member->walker;
    if (stride.position != walker.Position()) walker.Slide(stride.position - walker.Position());
  }
}

// Those for whom no effort was left come first in the next frame.
void Crowd::FollowGoals(std::span<CrowdMember* const> members, float seconds) {
  int effortLeft = kSearchEffortPerFrame;
  // Kept apart because _firstToSearch moves on during the loop: if a frame starts with the first
  // of ten and the third uses up the effort, the next frame starts with the fourth.
  const size_t first = _firstToSearch;
  for (size_t turn = 0; turn < members.size(); ++turn) {
    const size_t index = (first + turn) % members.size();
    if (effortLeft > 0) _firstToSearch = index + 1;
    members[index]->walker.FollowGoal(seconds, effortLeft);
  }
}

void Crowd::Stride::Notice(const Stride& other, float gap) {
  // Without neighbours, Dodge returns the wanted velocity and EaseApart leaves the position alone;
  // that is all it takes to stand firm.
  if (!member->yields) return;
  if (neighbourCount < kMaxNeighbours) {
    neighbours[neighbourCount++] = {&other, gap};
    return;
  }
  Neighbour& farthest = *std::ranges::max_element(neighbours, {}, &Neighbour::gap);
  if (gap < farthest.gap) farthest = {&other, gap};
}

void Crowd::FindNeighbours() {
  const auto westEdge = [](const Stride& stride) { return stride.position.x - stride.member->radius; };
  // In order of west edges, the inner loop can stop at the first member out of reach: from x 0
  // with radius 0.5 the reach is 2, and an edge at 2.1 ends it. The sort has to come before Notice
  // takes any pointers.
  std::ranges::stable_sort(_strides, {}, westEdge);
  for (auto a = _strides.begin(); a != _strides.end(); ++a) {
    const float reach = a->position.x + a->member->radius + kNoticeGap;
    for (auto b = a + 1; b != _strides.end() && westEdge(*b) < reach; ++b) {
      const Vec3 between = b->position - a->position;
      const float gap = glm::length(Flat(between)) - a->member->radius - b->member->radius;
      if (gap > kNoticeGap || std::abs(between.y) > kStoreyHeight) continue;
      a->Notice(*b, gap);
      b->Notice(*a, gap);
    }
  }
}

Vec3 Crowd::Dodge(const Stride& stride) {
  if (stride.neighbourCount == 0) return stride.wanted;
  _avoidance.reset();
  for (const auto& [other, gap] : stride.Neighbours()) {
    _avoidance.addCircle(&other->position.x, other->member->radius, &other->member->velocity.x,
                         &other->wanted.x);
  }
  Vec3 velocity;
  _avoidance.sampleVelocityAdaptive(&stride.position.x, stride.member->radius, glm::length(stride.wanted),
                                    &stride.member->velocity.x, &stride.wanted.x, &velocity.x, &kDodging);
  return velocity;
}

// Each member moves only itself, against positions already eased in this round. Of two yielding
// members 0.2 m into each other, the first gives way by 0.07 and the second by 0.35 of the
// remaining 0.13. Against one that stands firm the share is 0.7.
void Crowd::EaseApart() {
  for (Stride& stride : _strides) {
    for (const auto& [other, gap] : stride.Neighbours()) {
      const Vec3 away = Flat(stride.position - other->position);
      const float distance = glm::length(away);
      const float overlap = stride.member->radius + other->member->radius - distance;
      if (overlap <= 0) continue;
      // Two that were put on the very same spot have to part in some direction.
      const Vec3 direction = distance > 0 ? away / distance : Vec3(0.6f, 0, 0.8f);
      stride.position += direction * overlap * (other->member->yields ? kEasingShare / 2 : kEasingShare);
    }
  }
}

}  // namespace vt
