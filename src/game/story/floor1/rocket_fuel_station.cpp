/*
 * Leads the hero through the fuel console: insert the card, pick the route and the zone, then push
 * three sliders to the end. A visit with the card already in begins again at the first page. Full
 * sliders start the completion clip, whose event leads through CompleteSoon to StationComplete,
 * where the station is marked as used, the card is spent and the quests move on.
 */
#include "game/story/floor1/rocket_fuel_station.h"

#include <algorithm>

#include "game/story/story.h"
#include "runtime/animation/clip_player.h"
#include "runtime/render/mesh_view.h"
#include "runtime/render/sprite_view.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/slider.h"

namespace vt {
namespace {

constexpr float kTimeToReadCard = 2.6f;
constexpr float kTimeToComplete = 1;
constexpr Color kUnlockedScreenColor{0.24f, 0.45f, 0.26f, 1};

}  // namespace

void RocketFuelStation::Describe(Schema<RocketFuelStation>& schema) {
  using T = RocketFuelStation;
  schema.Base<ItemMachine>().Field<&T::accessCardInsert>("accessCardInsert");
  schema.Field<&T::spriteScreen>("spriteScreen").Field<&T::slider1>("slider1");
  schema.Field<&T::slider2>("slider2").Field<&T::slider3>("slider3");
  schema.Field<&T::progressLamp1>("progressLamp1").Field<&T::progressLamp2>("progressLamp2");
  schema.Field<&T::progressLamp3>("progressLamp3").Field<&T::pipeCompleteColor>("pipeCompleteColor");
  schema.Field<&T::lampColorNonActive>("lampColorNonActive").Field<&T::lampColorActive>("lampColorActive");
  schema.Method<&T::ClickOnItem>("ClickOnItem").Method<&T::ClickCreateNewRoute>("ClickCreateNewRoute");
  schema.Method<&T::ClickRescueZone>("ClickRescueZone")
      .Method<&T::CheckSlidersComplete>("CheckSlidersComplete");
  schema.Method<&T::StartCompleteProcess>("StartCompleteProcess");
}

void RocketFuelStation::OnInteract() {
  if (RefuseWhileAttacked()) return;
  if (accessCardInsert)
    StartOver();
  else
    CheckHaveNeededItem();
  ui->At("ButtonItem").SetActive(!accessCardInsert);
  OpenView(object());
  ui->Show();
  spriteScreen->object().Hide();
}

void RocketFuelStation::OnEndInteract() {
  ui->Hide();
  CloseView();
  spriteScreen->object().Show();
  if (accessCardInsert) spriteScreen->color = kUnlockedScreenColor;
}

void RocketFuelStation::StartOver() {
  ShowPage("1");
  for (const Ref<MeshView> lamp : Lamps()) lamp->color = lampColorNonActive;
  for (const Ref<Slider> slider : Sliders()) slider->SetValue(0);
}

void RocketFuelStation::ShowPage(std::string_view page) {
  // The names are compared by their text, so one page shows and the other three hide. A name that
  // is not in the list would hide all four.
  for (const char* name : {"1", "2", "3", "Error"}) ui->At("ControlScreen").At(name).SetActive(name == page);
}

void RocketFuelStation::ClickOnItem() {
  if (HeroHasItem()) InsertCard();
}

Routine RocketFuelStation::InsertCard() {
  InsertItem("RocketFuelStationActivate");
  co_await Seconds(kTimeToReadCard);
  ui->At("ButtonCancel").Show();
  // Set once the card has had its 2.6 seconds. From here on, a new visit hides the item button and
  // no longer checks for the card.
  accessCardInsert = true;
}

void RocketFuelStation::ClickCreateNewRoute() {
  ShowPage("2");
  progressLamp1->color = lampColorActive;
}

void RocketFuelStation::ClickRescueZone() {
  ShowPage("3");
  progressLamp2->color = lampColorActive;
}

void RocketFuelStation::CheckSlidersComplete() {
  // All three have to be full at the same time: values of 1, 1 and 0.9 still return here.
  if (std::ranges::any_of(Sliders(), [](Ref<Slider> slider) { return slider->value() < 1; })) return;
  // The hero must not leave once the sliders are full, because the clip that follows completes the
  // station.
  ui->At("ButtonCancel").Hide();
  progressLamp3->color = lampColorActive;
  for (const Ref<Slider> slider : Sliders()) {
    // Locked, so that the player cannot move a slider again and set off the check and its clip a
    // second time.
    slider->interactable = false;
    slider->At("Handle Slide Area").Hide();
  }
  Get<ClipPlayer>()->Play("RocketFuelStationSetComplete");
}

Routine RocketFuelStation::CompleteSoon() {
  co_await Seconds(kTimeToComplete);
  StationComplete();
}

void RocketFuelStation::StationComplete() {
  // This has to come before SetUsed: closing the view shows the screen sprite again, and SetUsed
  // then hides it for good.
  OnEndInteract();
  LevelQuest& fuel = Story::Quest("rocket_fuel");
  LevelQuest& wayBack = Story::Quest("return_to_rescure_zone_2");
  SetUsed();
  SpendItem();
  fuel.SetQuestCompleted();
  wayBack.AcceptQuest();
}

void RocketFuelStation::SetUsed() {
  ItemMachine::SetUsed();
  const Object& model = At("model");
  model.At<MeshView>("Fuel_station_emissive").color = pipeCompleteColor;
  model.At<MeshView>("Fuel_station_console_lamp").color = lampColorActive;
  for (const int button : {1, 2, 3}) model.At(fmt::format("Fuel_station_console_button_{}", button)).Hide();
  // SetUsed does not count on the pages having been played, so it lights and shows the lamps
  // itself.
  for (const Ref<MeshView> lamp : Lamps()) {
    lamp->color = lampColorActive;
    lamp->object().Show();
  }
  model.At("Running").Show();
  spriteScreen->object().Hide();
}

}  // namespace vt
