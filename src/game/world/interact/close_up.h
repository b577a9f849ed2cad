#pragma once

namespace vt {

class Object;

/// The view of an object through its own camera, in place of the game camera and the HUD.
/// Each kind of object says what else it takes; the defaults are a terminal's.
struct CloseUp {
  /// Activates `camera`, which is authored inactive, and plays its clip.
  void Open(const Object& subject, Object& camera) const;
  void Close(Object& camera) const;

  bool locksHero = true;
  bool turnsHero = true;
  bool stopsMiniMap = true;
  bool showsRoof = false;
};

}  // namespace vt
