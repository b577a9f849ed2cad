/*
 * Gives quest machines their close-up view and their used state, and adds an item check for those
 * that need one. OpenView and CloseView act on the same `cameraParent`, and each SetUsed calls its
 * base first, so a used item machine also loses its element on the map. Checking for the item,
 * inserting it and spending it are separate steps: InsertItem does not touch the bag.
 */
#include "game/story/floor1/story_machine.h"

#include "game/state/bag.h"
#include "game/world/interact/close_up.h"
#include "game/world/interact/item_button.h"
#include "game/world/items/item_for_interact.h"
#include "runtime/animation/clip_player.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr CloseUp kMachineView;

}  // namespace

void StoryMachine::Describe(Schema<StoryMachine>& schema) {
  using T = StoryMachine;
  schema.Base<InteractObject>().Field<&T::cameraParent>("cameraParent").Field<&T::ui>("ui");
  schema.Field<&T::mapQuestElement>("mapQuestElement").Method<&T::ClickButtonCancel>("ClickButtonCancel");
}

void StoryMachine::SetUsed() {
  InteractObject::SetUsed();
  mapQuestElement->Hide();
}

void StoryMachine::OpenView(const Object& subject) { kMachineView.Open(subject, *cameraParent); }

void StoryMachine::CloseView() { kMachineView.Close(*cameraParent); }

void ItemMachine::Describe(Schema<ItemMachine>& schema) {
  using T = ItemMachine;
  schema.Base<StoryMachine>().Field<&T::targetItem>("targetItem").Field<&T::colorHaveItem>("colorHaveItem");
}

void ItemMachine::SetUsed() {
  StoryMachine::SetUsed();
  Get<BoxCollider>()->SetEnabled(false);
}

void ItemMachine::CheckHaveNeededItem() {
  // Without the item the button is left alone, so it keeps the look it was authored with.
  if (HeroHasItem()) LightItemButton(ui->At("ButtonItem"), colorHaveItem);
}

bool ItemMachine::HeroHasItem() const { return Bag::Instance()->HaveSpecialItem(targetItem->ident); }

void ItemMachine::InsertItem(std::string_view clip) {
  ui->At("ButtonCancel").Hide();
  ui->At("ButtonItem").Hide();
  Get<ClipPlayer>()->Play(clip);
}

void ItemMachine::SpendItem() { Bag::Instance()->RemoveSpecialItem(targetItem->ident); }

}  // namespace vt
