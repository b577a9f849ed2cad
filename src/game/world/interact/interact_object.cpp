/*
 * Turns the physics engine's trigger events into hero events and shows or hides the HUD's interact
 * button accordingly. Colliders without the "Player" tag are ignored. The two trigger handlers are
 * final, so derived classes change the behaviour through OnHeroEnter, OnHeroExit and OffersButton.
 */
#include "game/world/interact/interact_object.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/hud/notification_informer.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/world/player/player.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/schema.h"

namespace vt {
namespace {

constexpr int kUnderAttackText = 31;

}  // namespace

void InteractObject::Describe(Schema<InteractObject>& schema) {
  schema.Field<&InteractObject::canInteract>("canInteract")
      .Field<&InteractObject::activateText>("activateText");
  schema.Field<&InteractObject::_alreadyUsed>("_alreadyUsed");
  schema.Method<&InteractObject::OnInteract>("OnInteract")
      .Method<&InteractObject::OnEndInteract>("OnEndInteract");
  schema.Method<&InteractObject::SetUsed>("SetUsed");
}

void InteractObject::OnHeroEnter() {
  // Asked only on entry: a change in OffersButton while the hero stands inside shows no button
  // until he enters again.
  if (OffersButton()) GameUI::Instance()->ShowButtonInteract(*this);
}

void InteractObject::OnHeroExit() { GameUI::Instance()->HideButtonInteract(); }

bool InteractObject::RefuseWhileAttacked() {
  // Callers must return at once on true, before they open a view.
  if (Player::Instance()->attackers.empty()) return false;
  NotificationInformer::Instance()->ShowInfo(Localise(kUnderAttackText),
                                             NotificationInformer::ColorType::ErrorRed);
  return true;
}

void InteractObject::OnTriggerEnter(Collider& other) {
  if (other.HasTag("Player")) OnHeroEnter();
}

void InteractObject::OnTriggerExit(Collider& other) {
  if (other.HasTag("Player")) OnHeroExit();
}

}  // namespace vt
