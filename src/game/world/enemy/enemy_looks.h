// What being hurt and being killed do to the look of a figure. Both cover every model under their object.
#pragma once

#include <vector>

#include "runtime/core/color.h"
#include "runtime/scene/component.h"
#include "runtime/scene/routine.h"

namespace vt {

/// Lights a figure up for a moment.
class HitFlash : public Component {
public:
  static void Describe(Schema<HitFlash>& schema);

  void Flash();

  Color color;
  float duration = 0.18f;

private:
  void OnDisable() override;
  Routine Fade();

  Routine _fade;
};

/// Burns a dead figure away.
class EnemyDissolve : public Component {
public:
  static void Describe(Schema<EnemyDissolve>& schema);

  void StartDissolve();

  float dissolveSpeed = 1;                  ///< The share of the figure that goes in a second.
  Ref<Object> parentForDisable;             ///< Hidden at the end.
  std::vector<Ref<Object>> instantDisable;  ///< Hidden at the start.

private:
  void OnFrame() override;

  bool _work = false;
  float _amount = 0;
};

}  // namespace vt
