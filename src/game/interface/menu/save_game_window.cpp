/*
 * Saves the running game into a chosen slot. The window does not open while the hero has
 * attackers. A click on a free slot saves at once and a used one asks first, but both end in
 * ClickConfirmSave, which reads the remembered slot.
 */
#include "game/interface/menu/save_game_window.h"

#include "game/interface/hud/notification_informer.h"
#include "game/kit/ads/ads_manager.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/audio_engine.h"
#include "game/state/provider.h"
#include "game/state/saves/save_game_module.h"
#include "game/world/player/player.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr int kNotInAFightText = 159;
constexpr std::string_view kSaveCounterKey = "ads_save_counter";

}  // namespace

void SaveGameWindow::Describe(Schema<SaveGameWindow>& schema) {
  using Self = SaveGameWindow;
  schema.Base<SlotWindow>().Method<&Self::ShowWindow>("ShowWindow").Method<&Self::ClickOnSlot>("ClickOnSlot");
  schema.Method<&Self::ClickConfirmSave>("ClickConfirmSave")
      .Method<&Self::ClickCancelSave>("ClickCancelSave");
}

void SaveGameWindow::ShowWindow() {
  if (!Player::Instance()->attackers.empty()) {
    NotificationInformer::Instance()->ShowInfo(Localise(kNotInAFightText),
                                               NotificationInformer::ColorType::ErrorRed);
    return;
  }
  UpdateWindow();
  Open("ShowSaveGameWindow");
}

void SaveGameWindow::ClickOnSlot(int index) {
  // An index outside the list throws here, before the selection has changed.
  const bool inUse = slots.at(index).InUse();
  _selectedSlot = index;
  if (inUse)
    AskToConfirm();
  else
    ClickConfirmSave();
}

void SaveGameWindow::ClickConfirmSave() {
  const bool saved = SaveGameModule::Instance()->SaveGame(_selectedSlot);
  // The window closes whether or not the save succeeded; the sound and the advert follow a success
  // only.
  HideWindow();
  if (!saved) return;
  AudioEngine::Instance()->PlaySound("SaveGame");
  ShowInterstitial();
}

void SaveGameWindow::ShowInterstitial() {
  // The Provider is asked first, so a save made while adverts are not allowed does not reach the
  // counter.
  if (Provider::Instance()->CanShowInterstitial())
    AdsManager::ShowInterstitialEveryOtherTime(kSaveCounterKey);
}

}  // namespace vt
