#pragma once

#include <array>

#include "game/story/floor1/story_machine.h"
#include "runtime/scene/routine.h"

namespace vt {

class MeshView;
class Slider;
class SpriteView;

/// The console that sends fuel to the rocket: an access card, then three pages with a lamp for each.
class RocketFuelStation : public ItemMachine {
public:
  static void Describe(Schema<RocketFuelStation>& schema);

  void OnInteract() override;
  void OnEndInteract() override;
  void SetUsed() override;

  void ClickOnItem();
  void ClickCreateNewRoute();
  void ClickRescueZone();
  void CheckSlidersComplete();
  /// Sent by the completion clip.
  void StartCompleteProcess() { CompleteSoon(); }
  void StationComplete();

  bool accessCardInsert = false;  ///< Not saved: the card stays in the bag until the end.
  Ref<SpriteView> spriteScreen;   ///< The screen as it is seen from the floor.
  Ref<Slider> slider1, slider2, slider3;
  Ref<MeshView> progressLamp1, progressLamp2, progressLamp3;
  Color lampColorNonActive, lampColorActive, pipeCompleteColor;

private:
  std::array<Ref<Slider>, 3> Sliders() const { return {slider1, slider2, slider3}; }
  std::array<Ref<MeshView>, 3> Lamps() const { return {progressLamp1, progressLamp2, progressLamp3}; }

  void ShowPage(std::string_view page);
  void StartOver();
  Routine InsertCard();
  Routine CompleteSoon();
};

}  // namespace vt
