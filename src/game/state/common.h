#pragma once

#include <vector>

#include "runtime/audio/sound.h"
#include "runtime/core/color.h"
#include "runtime/scene/routine.h"

namespace vt {

/// Applies the stored device settings, and holds the tables, effects and small routines that the whole game
/// shares.
class Common : public Singleton<Common> {
public:
  enum class ControllerType { Keyboard, Gamepad, Mobile };

  static void Describe(Schema<Common>& schema);

  /// A roll of `value` percent.
  static bool IsSuccesfull(float value);
  /// A random point on a level circle.
  static Vec3 GetRadiusPosition(Vec3 targetPosition, float radius);
  /// The parent is empty at once, so it can be filled again in the same frame.
  static void RemoveAllChildsInParent(Object& parent);
  static void DisableAllChildsInParent(Object& parent);

  void SetControllerType(ControllerType type) { controllerType = type; }
  /// Draws the 3D view at `value` tenths of the screen's resolution.
  void SetMobileResolution(int value);
  /// The experience that takes a level to the next; past the table's end, its last entry.
  int GetExpToLevel(int currLevel) const;

  ControllerType controllerType = ControllerType::Keyboard;
  std::vector<int> expToLevel;
  Ref<Object> hitBloodFX;
  Ref<Object> soulDeathFX;
  Color agressionEnemyMapElementColor;
  std::vector<Sound> hitImpacts;
  glm::ivec2 startMobileResolution{0};  ///< The screen's size at the very first launch.

private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Routine LoadGameSettings();
};

}  // namespace vt
