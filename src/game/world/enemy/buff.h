#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace vt {

/// A timed effect on an enemy. Its object lies under the enemy, and is what the player sees of it.
class Buff : public Component {
public:
  static void Describe(Schema<Buff>& schema);

  void AddBuffToTarget(Object& target);
  /// Ends the effect and destroys the object.
  void RemoveBuff();

  std::string ident;
  float maxTime = 1;
  bool onlyOne = true;  ///< A new one replaces an active one of the same ident.

protected:
  virtual void ApplyEffect() {}
  virtual void RemoveEffect() {}

  Ref<Object> buffOwner;
  float _timeToLeft = 1;

private:
  void OnFrame() override;
};

/// The tesla coil's stun: the enemy neither thinks nor moves, though a swing already begun still lands.
class BuffEnemyStunTeslaCoil : public Buff {
public:
  static void Describe(Schema<BuffEnemyStunTeslaCoil>& schema);

  Ref<Object> fx;  ///< Carried; the effect shows with its object.

private:
  void ApplyEffect() override;
  void RemoveEffect() override;
};

}  // namespace vt
