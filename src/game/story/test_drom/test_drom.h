#pragma once

#include <string>

#include "runtime/scene/component.h"
#include "runtime/scene/routine.h"

namespace vt {

/// The script of the test level: arms the hero, and can make the monsters into practice targets.
class TestDrom : public Component {
public:
  static void Describe(Schema<TestDrom>& schema);

  void StartQte();

  std::string levelMusic = "WhiteHope";
  bool enemiesCantMove = false;
  bool enemiesHaveMoreHP = false;
  bool moreCurrency = false;

private:
  void OnStart() override { Initialize(); }

  void Initialize();
  Routine PinEnemies();
};

}  // namespace vt
