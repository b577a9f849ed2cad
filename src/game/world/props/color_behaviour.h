#pragma once

#include <vector>

#include "runtime/core/color.h"
#include "runtime/scene/component.h"

namespace vt {

/// A colour chosen from a palette that stays, blinks or pulses. It runs only while it is not static.
class ColorBehaviour : public Component {
public:
  enum class BehaviourType { Static, Blink, PingPong };

  static void Describe(Schema<ColorBehaviour>& schema);

  /// Throws for an index outside `colors`.
  void SetColor(int index);
  /// Restarts the rhythm; a static one shows the chosen colour. Throws for an index outside `colors`.
  void SetBehaviour(BehaviourType type);

  int currColorIndex = 0;
  std::vector<Color> colors;
  BehaviourType behaviourType = BehaviourType::Static;
  float behaviourSpeed = 1;  ///< Changes between lit and dark a second.
  Color greyColor{0.24f, 0.24f, 0.24f, 1};
  Color targetColor = kClear;

protected:
  /// A light blinks and pulses in the colour chosen last; a material in the one `SetColor` gave it.
  explicit ColorBehaviour(bool behaviourTakesColor) : _behaviourTakesColor(behaviourTakesColor) {}

private:
  void OnCreate() override;
  void OnFrame() override;

  virtual void Paint(Color color) = 0;

  bool _behaviourTakesColor;
  int _behaviourStep = 0;  ///< 1 while a blink is dark, or a pulse is on its way back up.
  float _behaviourProcess = 1;
};

}  // namespace vt
