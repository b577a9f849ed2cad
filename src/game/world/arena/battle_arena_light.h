#pragma once

#include "runtime/core/color.h"
#include "runtime/scene/component.h"

namespace vt {

class Light;
class MeshView;

/// Takes a lamp over to show an arena's state: blinking yellow, pulsing red, then steady green.
class BattleArenaLight : public Component {
public:
  /// Replaces the lamp's own colour behaviour, and keeps the lamp from sleeping.
  void Prepare();

  void SetYellowColor() { Signal(Behaviour::Blink, yellowColor); }
  void SetRedColor() { Signal(Behaviour::PingPong, redColor); }
  void SetGreenColor() { Signal(Behaviour::Static, greenColor); }

  static constexpr Color greyColor{0.24f, 0.24f, 0.24f, 1};
  static constexpr Color yellowColor{0.84f, 0.8f, 0, 1};
  static constexpr Color redColor{1, 0, 0, 1};
  static constexpr Color greenColor{0, 1, 0, 1};

  Ref<MeshView> targetMaterial;

private:
  enum class Behaviour { Static, Blink, PingPong };

  void OnFrame() override;

  void Signal(Behaviour behaviour, Color color);
  void Paint(Color color);

  Ref<Light> _pool;
  Behaviour _behaviourType = Behaviour::Static;
  float _time = 0;
};

}  // namespace vt
