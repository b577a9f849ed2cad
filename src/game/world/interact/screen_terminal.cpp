/*
 * Holds what screen terminals share: opening and closing the close-up, and the look of a spent
 * terminal. A derived class calls OpenView from its OnInteract and goes on only if it returns
 * true. OpenView and OnEndInteract are a pair, moving the camera and switching the screen between
 * its near and far state.
 */
#include "game/world/interact/screen_terminal.h"

#include "game/world/floor/level_engine.h"
#include "game/world/interact/close_up.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/canvas.h"

namespace vt {
namespace {

constexpr CloseUp kTerminalView;
constexpr Vec3 kMarkerAngles{-20, 180, 0};
constexpr float kNearPixelsPerUnit = 8;
constexpr float kFarPixelsPerUnit = 1;

}  // namespace

void ScreenTerminal::Describe(Schema<ScreenTerminal>& schema) {
  using T = ScreenTerminal;
  schema.Base<InteractObject>().Field<&T::targetDoorIdent>("targetDoorIdent").Field<&T::UI>("UI");
  schema.Field<&T::miniMapElement>("miniMapElement").Field<&T::visualMarker>("visualMarker");
  schema.Field<&T::monitorCamera>("monitorCamera").Field<&T::onCompleteEvent>("onCompleteEvent");
  schema.Method<&T::ClickButtonCancel>("ClickButtonCancel");
}

void ScreenTerminal::PrepareObject() {
  if (visualMarker) visualMarker->SetEuler(kMarkerAngles);
}

bool ScreenTerminal::OpenView() {
  if (RefuseWhileAttacked() || _alreadyUsed) return false;
  kTerminalView.Open(object(), *monitorCamera);
  SetViewed(true);
  return true;
}

void ScreenTerminal::OnEndInteract() {
  kTerminalView.Close(*monitorCamera);
  SetViewed(false);
}

void ScreenTerminal::ClickButtonCancel() {
  // In the level editor the cancel button leaves the view as it is.
  if (!LevelEngine::InEditor()) OnEndInteract();
}

void ScreenTerminal::SetUsed() {
  InteractObject::SetUsed();
  miniMapElement->Hide();
  // Only the first child is hidden, because SetViewed switches the marker itself on again whenever
  // the view closes.
  if (visualMarker) visualMarker->Child(0).Hide();
}

void ScreenTerminal::SetViewed(bool viewed) {
  Canvas& screen = *UI->Get<Canvas>();
  // The canvas gets 8 pixels per unit in the close-up, and 1 when it is only seen from afar.
  screen.pixelsPerUnit = viewed ? kNearPixelsPerUnit : kFarPixelsPerUnit;
  screen.takesPointer = viewed;  // The screen is in sight from across the room too, but not in reach.
  if (visualMarker) visualMarker->SetActive(!viewed);
}

}  // namespace vt
