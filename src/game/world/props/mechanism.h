#pragma once

#include "runtime/scene/component.h"
#include "runtime/scene/routine.h"

namespace vt {

/// A decorative machine whose clip moves its first child.
class Mechanism : public Component {
public:
  static void Describe(Schema<Mechanism>& schema);

  /// Puts the moving part back and starts over.
  void Refresh();

  bool startDelay = false;  ///< Sets it off beat from its neighbour.

private:
  void OnStart() override { Run(); }

  Routine Run();
};

/// A decorative machine of seven parts that turn about their y axes.
class Mechanism2 : public Component {
public:
  static void Describe(Schema<Mechanism2>& schema);

  float speed1 = 0, speed2 = 0, speed3 = 0, speed4 = 0, speed5 = 0, speed6 = 0,
        speed7 = 0;  ///< Degrees a second.
  Ref<Object> el1, el2, el3, el4, el5, el6, el7;

private:
  void OnFrame() override;
};

}  // namespace vt
