/*
 * Puts scenery to sleep by hiding objects and disabling components, and undoes it on waking.
 * OnCreate finds the components that the switches name, which has to precede the base's OnStart,
 * since that may call Sleep at once. Most parts go through Hide and Disable, which record what
 * they turned off for Wake to restore. The colour behaviours and the lamp's light follow flags
 * taken in OnCreate instead, and the sound is simply stopped and played.
 */
#include "game/world/optimisation/optimization_object.h"

#include "game/world/behaviours/decorations.h"
#include "game/world/interact/monitor_for_door.h"
#include "game/world/interact/monitor_for_laser_door.h"
#include "game/world/items/game_item.h"
#include "game/world/items/items_chest.h"
#include "game/world/props/color_variations.h"
#include "game/world/props/game_light.h"
#include "game/world/props/industrial_fan.h"
#include "game/world/props/mechanism.h"
#include "game/world/props/trap_pipe_steam.h"
#include "runtime/animation/clip_player.h"
#include "runtime/audio/sound_source.h"
#include "runtime/render/light.h"
#include "runtime/render/particle_emitter.h"
#include "runtime/scene/scene.h"

namespace vt {

void OptimizationObject::Describe(Schema<OptimizationObject>& schema) {
  using Self = OptimizationObject;
  schema.Base<OptimizationComponent>();
  schema.Field<&Self::switchesColorVariations>("ColorVariations")
      .Field<&Self::switchesGameLight>("GameLight");
  schema.Field<&Self::switchesClipPlayer>("ClipPlayer").Field<&Self::switchesSoundSource>("SoundSource");
  schema.Field<&Self::switchesGameItem>("GameItem").Field<&Self::switchesItemsChest>("ItemsChest");
  schema.Field<&Self::switchesMechanism2>("Mechanism2");
  schema.Field<&Self::monitorForDoor>("monitorForDoor")
      .Field<&Self::monitorForLaserDoor>("monitorForLaserDoor");
  schema.Field<&Self::gameItem>("gameItem").Field<&Self::workGameItem>("workGameItem");
  schema.Field<&Self::industrialFan>("industrialFan").Field<&Self::trapPipeSteam>("trapPipeSteam");
  schema.Field<&Self::workAnimation>("workAnimation").Field<&Self::workAudioSource>("workAudioSource");
  schema.Field<&Self::workItemsChest>("workItemsChest").Field<&Self::workMechanism2>("workMechanism2");
}

// The colour behaviours come before this in their object, so they have chosen by now whether they run.
void OptimizationObject::OnCreate() {
  if (switchesColorVariations) {
    colorVariations = Get<ColorVariations>();
    // A missing component makes this false, so Sleep and Wake, which test it first, never reach an
    // empty link.
    workColorVariations = colorVariations && colorVariations->enabled();
  }
  if (switchesGameLight) {
    gameLight = Get<GameLight>();
    workGameLightSource = gameLight && gameLight->sourceLight->object().active();
    // Needs the light on as well. A lamp whose light is off but whose behaviour is enabled gets
    // false for both flags, and is left alone by Sleep and Wake.
    workGameLight = workGameLightSource && gameLight->enabled();
  }
  if (switchesClipPlayer) animationComponent = Get<ClipPlayer>();
  if (switchesSoundSource) audioSourceComponent = Get<SoundSource>();
  if (switchesItemsChest) itemsChest = Get<ItemsChest>();
  if (switchesMechanism2) mechanism2 = Get<Mechanism2>();
}

bool OptimizationObject::Sleep() {
  // Both kinds of monitor are handled as ScreenTerminal, so one loop serves them. Either link may
  // be empty.
  for (const Ref<ScreenTerminal> terminal : {Ref<ScreenTerminal>(monitorForDoor), {monitorForLaserDoor}}) {
    if (!terminal) continue;
    Hide(terminal->UI);
    Hide(terminal->visualMarker);
  }
  if (switchesColorVariations && workColorVariations) colorVariations->SetEnabled(false);
  if (switchesGameLight) {
    if (workGameLightSource) gameLight->sourceLight->object().Hide();
    if (workGameLight) gameLight->SetEnabled(false);
  }
  if (switchesClipPlayer) Disable(animationComponent);
  if (switchesSoundSource) audioSourceComponent->Stop();
  if (switchesGameItem) {
    // Unlike the components above, gameItem is a link from content and is not looked up in
    // OnCreate, so it must be set wherever this switch is on.
    Disable(gameItem->rotateComponent);
    Hide(gameItem->fxObject);
  }
  if (switchesItemsChest) {
    // Stops the twinkle, which the chest computes in every frame. An opened chest does not come
    // here, as ItemsChest::SetUsed removes the sleeper.
    Disable(itemsChest);
    Hide(itemsChest->visualMarker);
  }
  if (switchesMechanism2) Disable(mechanism2);
  Disable(industrialFan);
  // Steady steam is a wall, and must be seen from wherever it can be walked into.
  if (trapPipeSteam && trapPipeSteam->workType == TrapPipeSteam::WorkType::Period)
    Hide(trapPipeSteam->fx->object());
  // Scenery never refuses, so the base's flag changes with every call and Sleep and Wake take
  // turns.
  return true;
}

bool OptimizationObject::Wake() {
  if (switchesColorVariations && workColorVariations) colorVariations->SetEnabled(true);
  if (switchesGameLight) {
    if (workGameLightSource) gameLight->sourceLight->object().Show();
    if (workGameLight) gameLight->SetEnabled(true);
  }
  // The exchange leaves the list empty before the first part is shown, so the next Sleep starts a
  // fresh record. Periodic steam that was hidden comes back here.
  for (const Ref<Object> part : std::exchange(_hidden, {})) part->Show();
  for (const Ref<Component> component : std::exchange(_disabled, {})) component->SetEnabled(true);
  if (switchesSoundSource) audioSourceComponent->Play();
  // A valve far away may have made the jets steady while their steam was hidden.
  if (trapPipeSteam && trapPipeSteam->workType == TrapPipeSteam::WorkType::Persist)
    trapPipeSteam->SetWorkType(TrapPipeSteam::WorkType::Persist);
  return true;
}

void OptimizationObject::Hide(Ref<Object> part) {
  // Only a part that is on gets recorded. A terminal screen that was already off when the hero
  // left is therefore still off after waking.
  if (!part || !part->active()) return;
  part->Hide();
  _hidden.push_back(part);
}

void OptimizationObject::Disable(Ref<Component> component) {
  // The same rule as in Hide: a component that was disabled beforehand is not recorded, so Wake
  // does not start it.
  if (!component || !component->enabled()) return;
  component->SetEnabled(false);
  _disabled.push_back(component);
}

}  // namespace vt
