#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace vt {

/// Something that the hero can use. While he stands in its trigger volume, the HUD offers the interact
/// button.
class InteractObject : public Component {
public:
  static void Describe(Schema<InteractObject>& schema);

  /// Runs once, when the floor is built.
  virtual void PrepareObject() {}
  virtual void OnInteract() {}
  /// Closes the object's close-up view.
  virtual void OnEndInteract() {}
  /// Puts the object into its final state. Restoring a save calls this too, with the hero far away.
  virtual void SetUsed() { _alreadyUsed = true; }

  bool alreadyUsed() const { return _alreadyUsed; }

  bool canInteract = true;
  std::string activateText = "ВЗАИМОДЕЙСТВИЕ";  ///< The key of the button's label.

protected:
  virtual bool OffersButton() const { return !_alreadyUsed; }
  /// Objects that act on entry, without a button, override these two.
  virtual void OnHeroEnter();
  virtual void OnHeroExit();

  /// True, with a notice to the player, while enemies are after the hero.
  static bool RefuseWhileAttacked();

  bool _alreadyUsed = false;

private:
  void OnTriggerEnter(Collider& other) final;
  void OnTriggerExit(Collider& other) final;
};

}  // namespace vt
