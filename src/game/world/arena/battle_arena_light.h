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

  void SetYellowColor() { Signal(Behaviour::Blink, kYellow); }
  void SetRedColor() { Signal(Behaviour::PingPong, kRed); }
  void SetGreenColor() { Signal(Behaviour::Static, kGreen); }

  static constexpr Color kGrey{0.24f, 0.24f, 0.24f, 1};
  static constexpr Color kYellow{0.84f, 0.8f, 0, 1};
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kGreen{0, 1, 0, 1};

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
