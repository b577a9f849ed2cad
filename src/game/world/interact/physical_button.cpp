/*
 * Runs a wall button worked in a close-up. OnInteract opens the view and its canvas, ClickButton
 * marks the button used and opens the door at once, and a delayed OnEndInteract closes the view.
 */
#include "game/world/interact/physical_button.h"

#include "game/state/audio_engine.h"
#include "game/world/interact/close_up.h"
#include "game/world/interact/door.h"
#include "game/world/interact/find_barrier.h"
#include "runtime/animation/clip_player.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr CloseUp kButtonView{.locksHero = false, .turnsHero = false, .stopsMiniMap = false};
constexpr float kButtonViewSeconds = 1;

}  // namespace

void PhysicalButton::Describe(Schema<PhysicalButton>& schema) {
  using T = PhysicalButton;
  schema.Base<InteractObject>()
      .Field<&T::targetDoorIdent>("targetDoorIdent")
      .Field<&T::targetDoor>("targetDoor");
  schema.Field<&T::ui>("ui").Field<&T::cameraParent>("cameraParent").Field<&T::gizmo>("gizmo");
  schema.Method<&T::ClickButton>("ClickButton");
}

void PhysicalButton::PrepareObject() {
  if (const Ref<Door> door = FindBarrier<Door>(object(), targetDoorIdent)) targetDoor = door;
  gizmo->Hide();
}

void PhysicalButton::OnInteract() {
  if (RefuseWhileAttacked()) return;
  kButtonView.Open(object(), *cameraParent);
  ui->Show();
}

void PhysicalButton::OnEndInteract() {
  ui->Hide();
  kButtonView.Close(*cameraParent);
}

void PhysicalButton::SetUsed() {
  InteractObject::SetUsed();
  if (targetDoor) targetDoor->OpenDoor(true);
  // The fixed path needs the pressed part, with its clip player, to stay the first child of the
  // first child.
  object().Child(0).Child(0).Get<ClipPlayer>()->Play();
}

void PhysicalButton::ClickButton() {
  // A spent button can still be viewed, but pressing it does nothing.
  if (_alreadyUsed) return;
  SetUsed();
  AudioEngine::Instance()->PlaySound("Click8");
  // The view stays for one more second, so the press can be seen before the camera leaves. The
  // method is called by its name, so renaming it means changing this string.
  CallLater("OnEndInteract", kButtonViewSeconds);
}

}  // namespace vt
