#pragma once

#include <memory>
#include <optional>

#include "runtime/core/math.h"
#include "runtime/scene/component.h"

namespace vt {

struct CrowdMember;

/// Keeps its object's origin on the walkable ground, and walks it to a destination around walls and other
/// agents. Setting the object's position is a teleport. While it is not running it ignores all commands, and
/// it starts afresh when it runs again.
class NavAgent : public Component {
public:
  static void Describe(Schema<NavAgent>& schema);

  NavAgent();
  ~NavAgent() override;

  /// Cheap enough to call every frame. When the way is blocked, it gets as near as it can and waits.
  void SetDestination(Vec3 destination);
  /// Drops the destination, and stands at once.
  void ResetPath();
  /// True until it has arrived or is reset.
  bool HasDestination() const;

  /// A stopped agent keeps its destination but does not walk to it.
  void SetStopped(bool stopped);
  bool stopped() const { return _stopped; }

  /// Shifts it at once, sliding along walls; also while it is stopped.
  void Move(Vec3 offset);

  /// Of its walk to the destination.
  Vec3 velocity() const;

  float speed = 3.5f;
  float acceleration = 30;
  float turnSpeed = 540;  ///< Degrees a second with which it turns to face where it walks.
  float radius = 0.5f;    ///< The room it keeps from other agents.
  bool yields = true;     ///< Dodges others and can be shoved. The hero and the people do not.

private:
  friend class NavSpace;

  void OnEnable() override;
  void OnDisable() override;

  /// Takes over its settings and any teleport; null while there is no ground under it.
  CrowdMember* Prepare();
  void ShowPosition();
  void FaceTravel();

  std::unique_ptr<CrowdMember> _member;  ///< While it is running.
  bool _stopped = false;
  std::optional<Vec3> _shownPosition;  ///< Where it last put its object,
  std::optional<Vec3> _shownFooting;   ///< and for which point of the mesh.
};

}  // namespace vt
