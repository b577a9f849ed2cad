/*
 * Runs the full map's window, which has a map section and a section of the documents already read,
 * one active at a time. Opening swaps the mini-map camera for the full-map one and locks the hero;
 * closing swaps back, unlocks and sets the time scale to 1. Stopping time is a separate call,
 * SetGameOnPaused, which ShowWindow does not make. The zoom is kept in Preferences, while the
 * chosen document and page stay in the window and are lent to a DocumentPager. FullMapMoveArea
 * turns drags into camera moves.
 */
#include "game/interface/windows/full_map_window.h"

#include <span>

#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/common.h"
#include "game/state/key_cards.h"
#include "game/state/provider.h"
#include "game/world/cameras/full_map_camera.h"
#include "game/world/cameras/mini_map_camera.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/player.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/device/preferences.h"
#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/button.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/place.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr std::string_view kZoomSetting = "full_map_zoom";
constexpr float kDefaultZoom = 55;
constexpr int kTimePlayedText = 259;
constexpr int kSecretsText = 260;
constexpr size_t kListedCards = 5;  // All but the gold one.

/// Only one of the two maps is drawn at a time.
void SwitchMapCameras(bool full) {
  MiniMapCamera& miniCamera = *MiniMapCamera::Instance();
  miniCamera.object().SetActive(!full);
  miniCamera.fullMapCamera->object().SetActive(full);
}

}  // namespace

void FullMapWindow::Describe(Schema<FullMapWindow>& schema) {
  using Self = FullMapWindow;
  schema.Field<&Self::mapSection>("mapSection").Field<&Self::sliderZoom>("sliderZoom");
  schema.Field<&Self::keysContainer>("keysContainer").Field<&Self::moveCameraSpeed>("moveCameraSpeed");
  schema.Field<&Self::timeSpentText>("timeSpentText").Field<&Self::secretsText>("secretsText");
  schema.Field<&Self::documentSection>("documentSection").Field<&Self::documentsConent>("documentsConent");
  schema.Field<&Self::textDocument>("textDocument").Field<&Self::documentFab>("documentFab");
  schema.Method<&Self::ShowWindow>("ShowWindow").Method<&Self::HideWindow>("HideWindow");
  schema.Method<&Self::SelectSection>("SelectSection").Method<&Self::SetGameOnPaused>("SetGameOnPaused");
  schema.Method<&Self::SetMapZoom>("SetMapZoom").Method<&Self::SetCameraOnPlayer>("SetCameraOnPlayer");
  schema.Method<&Self::DocumentNextPage>("DocumentNextPage");
  schema.Method<&Self::DocumentPreviousPage>("DocumentPreviousPage");
}

void FullMapWindow::ShowWindow() {
  SwitchMapCameras(true);
  // Called directly, since SelectSection would skip the refresh if the map section were still
  // active from the last visit.
  ShowSection(*mapSection);
  UpdateMapSection();
  SetCameraOnPlayer();
  Player::Instance()->playerMovementController->LockMovement();
  Get<OpacityGroup>()->opacity = 0;
  object().Show();
}

void FullMapWindow::HideWindow() {
  // The scale becomes 1 whether or not SetGameOnPaused was called.
  ClearGamePaused();
  object().Hide();
  SwitchMapCameras(false);
  Player::Instance()->playerMovementController->UnLockMovement();
}

void FullMapWindow::SetGameOnPaused() { Time::SetScale(0); }

void FullMapWindow::ClearGamePaused() { Time::SetScale(1); }

void FullMapWindow::OnFrame() {
  UpdateTimeSpent();
  if (EscapePressed()) HideWindow();
}

// Choosing the section already on show does nothing, so the camera's position and the open
// document survive a click on their own tab. Other names are ignored.
void FullMapWindow::SelectSection(const std::string& name) {
  if (name == "Map" && !mapSection->active()) {
    UpdateMapSection();
    SetCameraOnPlayer();
    ShowSection(*mapSection);
  } else if (name == "Documents" && !documentSection->active()) {
    UpdateDocumentSection();
    ShowSection(*documentSection);
  }
}

void FullMapWindow::ShowSection(Object& section) {
  // Compared by address: a section other than mapSection is taken for the documents.
  const bool map = &section == &*mapSection;
  mapSection->SetActive(map);
  documentSection->SetActive(!map);
  Object& tabs = At("//Menu");
  tabs.At("ButtonMap/_active").SetActive(map);
  tabs.At("ButtonDocuments/_active").SetActive(!map);
}

void FullMapWindow::UpdateMapSection() {
  UpdateKeys();
  UpdateTimeSpent();
  // Set silently, so that loading the saved zoom is not reported as a change made by the player.
  sliderZoom->SetValueSilently(Preferences::GetFloat(kZoomSetting, kDefaultZoom));
  // Takes the slider's value and not the saved one, so that the camera and the slider agree.
  FullMapCamera::Instance()->camera->orthographicSize = sliderZoom->value();

  const LevelEngine& level = *LevelEngine::Instance();
  secretsText->text =
      fmt::format("{}: {}/{}", Localise(kSecretsText), level.GetSecretsFoundCount(), level.secretsCount);
}

void FullMapWindow::UpdateKeys() {
  bool any = false;
  // The cards listed here must come first in kKeyCards, and each card's icon must name a child of
  // keysContainer.
  for (const KeyCard& card : std::span(kKeyCards).first(kListedCards)) {
    const bool held = card.held() > 0;
    keysContainer->At(card.icon).SetActive(held);
    any |= held;
  }
  keysContainer->At("NONE").SetActive(!any);
}

void FullMapWindow::UpdateTimeSpent() {
  const int seconds = static_cast<int>(Provider::Instance()->gameTime);
  // Fractions of a second are dropped and the hours stay between 00 and 23: 3725 seconds show as
  // 01:02:05.
  timeSpentText->text = fmt::format("{}: {:02}:{:02}:{:02}", Localise(kTimePlayedText), seconds / 3600 % 24,
                                    seconds / 60 % 60, seconds % 60);
}

void FullMapWindow::SetMapZoom(float value) {
  // Saved on each change under the key that UpdateMapSection reads, so the next opening starts at
  // this zoom.
  Preferences::SetFloat(kZoomSetting, value);
  FullMapCamera::Instance()->camera->orthographicSize = value;
}

void FullMapWindow::SetCameraOnPlayer() { FullMapCamera::Instance()->SetTargetToPlayerPosition(); }

void FullMapWindow::SwipeMapCameraPosition(float dx, float dy) {
  FullMapCamera& camera = *FullMapCamera::Instance();
  // Subtracted, so the target moves against the drag; the vertical movement goes to z and the
  // height stays. At a speed of 0.5, a drag of (10, 4) shifts the target by (-5, 0, -2).
  camera.SetTargetToPosition(camera.target->position() - Vec3(dx, 0, dy) * moveCameraSpeed);
}

void FullMapWindow::UpdateDocumentSection() {
  // Dropped along with the old list, so that the next choice does not try to unmark a button that
  // has been removed.
  _currDocumentButton = {};
  Pager().Clear(ShownDocument());
  Common::RemoveAllChildsInParent(*documentsConent);
  for (const DocumentBdItem& item : DocumentsBD::Instance()->bd) {
    if (!item.alreadyReaded) continue;
    Object& button = Instantiate(*documentFab, documentsConent);
    button.At<Text>("Name").text = item.document.GetHead();
    // The handler holds its own copy of the document, but only refers to the window and the
    // button, which must both outlive it.
    button.Get<Button>()->onClick.Add(
        [this, document = item.document, &button] { SelectDocument(document, button); });
  }
  // The child count turns on one of these two notes: the first for an empty list, the second until
  // a document is chosen.
  documentSection->At("NoDocuments").SetActive(documentsConent->childCount() == 0);
  documentSection->At("NoChoice").SetActive(documentsConent->childCount() > 0);
}

void FullMapWindow::SelectDocument(const Document& document, Object& button) {
  // Unmark first, then mark: if the same button is chosen twice, the reverse order would leave it
  // without its mark.
  if (_currDocumentButton) _currDocumentButton->At("_active").Hide();
  _currDocumentButton = &button;
  button.At("_active").Show();
  documentSection->At("NoChoice").Hide();
  Pager().Open(ShownDocument(), document);
}

void FullMapWindow::DocumentNextPage() { Pager().NextPage(ShownDocument()); }

void FullMapWindow::DocumentPreviousPage() { Pager().PreviousPage(ShownDocument()); }

// Looked up on each call, so documentSection must carry a DocumentPager.
DocumentPager& FullMapWindow::Pager() const { return *documentSection->Get<DocumentPager>(); }

void FullMapMoveArea::Describe(Schema<FullMapMoveArea>& schema) {
  schema.Field<&FullMapMoveArea::window>("window");
}

void FullMapMoveArea::OnDrag(PointerEvent& event) {
  if (!_dragProcess) return;
  // In the interface's units, so that the map moves alike on every screen.
  const Place place = Place::Of(object());
  // Both ends of the movement are converted and then subtracted, so a constant offset in the
  // conversion cancels out. A pointer now at 300 that moved by 20 is converted at 300 and at 280.
  const Vec2 movement = place.ToLocal(event.position) - place.ToLocal(event.position - event.delta);
  window->SwipeMapCameraPosition(movement.x, movement.y);
}

}  // namespace vt
