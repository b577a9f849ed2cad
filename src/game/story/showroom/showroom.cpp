/*
 * Sends a figure round a list of stops, and opens or shuts a gate on request.
 */
#include "game/story/showroom/showroom.h"

#include "runtime/animation/animator.h"
#include "runtime/animation/clip_player.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/scene/scene.h"

namespace vt {

void Showroom::Describe(Schema<Showroom>& schema) {
  schema.Field<&Showroom::walker>("walker").Field<&Showroom::stops>("stops").Field<&Showroom::gate>("gate");
  schema.Field<&Showroom::_stop>("_stop").Method<&Showroom::SetGateClosed>("SetGateClosed");
}

void Showroom::SetGateClosed(bool closed) {
  gate->At("Collision").SetActive(closed);
  gate->Get<ClipPlayer>()->Play(closed ? "Close" : "Open");
  Log::Info("The gate {}.", closed ? "closes" : "opens");
}

void Showroom::OnFrame() {
  if (!walker->HasDestination()) {
    // `_stop` begins at -1, so the first target is stop 0; with three stops it goes 0, 1, 2, 0.
    // `stops` must not be empty, as the remainder would divide by zero.
    _stop = (_stop + 1) % static_cast<int>(stops.size());
    walker->SetDestination(stops[_stop]->position());
  }
  walker->At<Animator>("model").SetFloat("Move", Length(walker->velocity()));
}

}  // namespace vt
