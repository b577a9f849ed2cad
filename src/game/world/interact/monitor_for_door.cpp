/*
 * Runs a door terminal whose screen type decides what must happen before the door can be opened. A
 * card lock goes through ClickButtonInsert and ReadCard, a numerical lock through
 * ClickButtonConfirmPassword; both end in Unlock, which only brings up the open button.
 * ClickButtonOpen then sends the events, marks the terminal used, which opens the door, and closes
 * the view after a delay. Screen gives the part of the UI that belongs to the type, and is empty
 * for biometric and custom terminals.
 */
#include "game/world/interact/monitor_for_door.h"

#include "game/interface/hud/game_ui.h"
#include "game/kit/ads/ads_manager.h"
#include "game/state/audio_engine.h"
#include "game/state/key_cards.h"
#include "game/state/provider.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/code_entry.h"
#include "game/world/interact/door.h"
#include "game/world/interact/find_barrier.h"
#include "runtime/animation/clip_player.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/button.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr float kCardReadingTime = 1;
constexpr float kAdvertDelay = 0.5f;  ///< After the opening; the view closes as long again after that.
constexpr float kRefusalTime = 1.5f;  ///< How long a lock that has nothing to offer is shown.

/// A key card, and how the terminal shows it.
struct CardKind {
  KeyCard key;
  // A pointer to member, because the table is shared by all terminals while each terminal has its
  // own card colours.
  Color MonitorForDoor::*color;
  std::string_view model;
};

/// Null for `None`.
const CardKind* KindOf(MonitorForDoor::Key key) {
  static constexpr CardKind kKinds[] = {
      {kKeyCards[0], &MonitorForDoor::grayCardColor, "model/CARD_GRAY"},
      {kKeyCards[1], &MonitorForDoor::blueCardColor, "model/CARD_BLUE"},
      {kKeyCards[2], &MonitorForDoor::greenCardColor, "model/CARD_GREEN"},
      {kKeyCards[3], &MonitorForDoor::redCardColor, "model/CARD_RED"},
      {kKeyCards[4], &MonitorForDoor::magentaCardColor, "model/CARD_MAGENTA"},
  };
  // None is 0, so subtracting 1 wraps round to the largest size_t and fails the range test.
  // GrayCard gives 0 and MagentaCard 4, so the table must keep the order of the enum.
  const size_t index = static_cast<size_t>(key) - 1;
  return index < std::size(kKinds) ? &kKinds[index] : nullptr;
}

}  // namespace

void MonitorForDoor::Describe(Schema<MonitorForDoor>& schema) {
  using T = MonitorForDoor;
  schema.Base<ScreenTerminal>().Field<&T::containAd>("containAd").Field<&T::screenType>("screenType");
  schema.Field<&T::keyForOpen>("keyForOpen").Field<&T::passwordForOpen>("passwordForOpen");
  schema.Field<&T::interactCustomEvent>("interactCustomEvent").Field<&T::openCustomEvent>("openCustomEvent");
  schema.Field<&T::targetDoor>("targetDoor");
  schema.Field<&T::backgroundImage>("backgroundImage").Field<&T::passwordInputText>("passwordInputText");
  schema.Field<&T::activatedBackgroundColor>("activatedBackgroundColor");
  schema.Field<&T::nonActivatedBackgroundColor>("nonActivatedBackgroundColor");
  schema.Field<&T::grayCardColor>("grayCardColor").Field<&T::blueCardColor>("blueCardColor");
  schema.Field<&T::greenCardColor>("greenCardColor").Field<&T::redCardColor>("redCardColor");
  schema.Field<&T::magentaCardColor>("magentaCardColor");
  schema.Method<&T::ClickButtonInsert>("ClickButtonInsert").Method<&T::ClickButtonDigit>("ClickButtonDigit");
  schema.Method<&T::ClickButtonConfirmPassword>("ClickButtonConfirmPassword");
  schema.Method<&T::ClickButtonOpen>("ClickButtonOpen");
}

void MonitorForDoor::PrepareObject() {
  ScreenTerminal::PrepareObject();
  if (const Ref<Door> door = FindBarrier<Door>(object(), targetDoorIdent)) targetDoor = door;

  const Ref<Object> screen = Screen();
  // Types without a screen stop here, with their door already looked up but their UI not shown.
  if (!screen) return;
  if (const CardKind* card = KindOf(keyForOpen); card && screenType == ScreenType::CardLock) {
    screen->At<Image>("CardBack/CardIcon").color = this->*card->color;
  }
  if (screenType != ScreenType::Regular) backgroundImage->color = nonActivatedBackgroundColor;
  screen->At("ButtonOpen/Ads").SetActive(containAd);
  screen->Show();
  UI->Show();
}

void MonitorForDoor::OnInteract() {
  if (!OpenView()) return;
  // Looked up again at each opening, since the hero may have found or spent a card in the
  // meantime.
  if (screenType == ScreenType::CardLock && !_cardInserted) OfferCardSlot();
  if (screenType == ScreenType::BiometricLock) Refuse();
  LevelEngine::SendEvent(interactCustomEvent);
}

void MonitorForDoor::OnEndInteract() {
  ScreenTerminal::OnEndInteract();
  // Drops a half-typed code, so that the next visit starts with an empty entry.
  if (screenType == ScreenType::NumericalLock) Code().Clear();
}

void MonitorForDoor::SetUsed() {
  ScreenTerminal::SetUsed();
  OpenDoor();
}

// Also runs when a save is restored, through SetUsed. The opening sound, the completion events and
// the advert therefore belong to ClickButtonOpen and its routine, not here.
void MonitorForDoor::OpenDoor() {
  if (const Ref<Object> screen = Screen()) {
    screen->Get<ClipPlayer>()->Play();
    screen->At<ClipPlayer>("DoorBack").Play();
    if (screenType != ScreenType::Regular) backgroundImage->color = activatedBackgroundColor;
  }
  if (screenType == ScreenType::Custom) object().Send("CallOpen");
  if (targetDoor) targetDoor->OpenDoor(true);
}

void MonitorForDoor::ClickButtonInsert() {
  // A second press would otherwise take another card from the hero.
  if (_cardInserted) return;
  if (const CardKind* card = KindOf(keyForOpen)) {
    // A reference, so the decrement below spends the hero's card. Going from 2 to 1 keeps the HUD
    // icon, and going from 1 to 0 hides it.
    int& count = card->key.held();
    if (count <= 0) return OfferCardSlot();
    if (--count == 0) GameUI::Instance()->keysContainer->At(card->key.icon).Hide();
    At(card->model).Show();
  }
  _cardInserted = true;
  ReadCard();
}

void MonitorForDoor::ClickButtonDigit(int digit) {
  if (digit == kEraseKey)
    Code().Erase();
  else
    Code().Type(std::to_string(digit));
}

void MonitorForDoor::ClickButtonConfirmPassword() {
  // Compared as text, so leading zeros count: "07" does not match "7".
  if (passwordInputText->text == passwordForOpen) {
    Unlock({"ButtonCancel", "PasswordText", "PasswordBack", "NumPad", "ButtonEnter"});
  } else {
    UI->At<ClipPlayer>("NumericalScreen/PasswordBack").Play();
    AudioEngine::Instance()->PlaySound("TerminalError");
  }
}

void MonitorForDoor::ClickButtonOpen() {
  // The view stays open for a second after the opening, and a press in that time must not send the
  // events again.
  if (_alreadyUsed) return;
  onCompleteEvent.Invoke();
  LevelEngine::SendEvent(openCustomEvent);
  SetUsed();
  AudioEngine::Instance()->PlaySound("TerminalOpen");
  CloseAfterOpening();
}

Ref<Object> MonitorForDoor::Screen() const {
  switch (screenType) {
    case ScreenType::Regular: return UI->At("RegularScreen");
    case ScreenType::CardLock: return UI->At("CardScreen");
    case ScreenType::NumericalLock: return UI->At("NumericalScreen");
    default: return {};
  }
}

// Built anew for each call, so nothing is kept in it between presses. Confirming reads the code
// from passwordInputText.
CodeEntry MonitorForDoor::Code() const {
  return {*passwordInputText, UI->At<Button>("NumericalScreen/ButtonEnter")};
}

void MonitorForDoor::OfferCardSlot() {
  const CardKind* card = KindOf(keyForOpen);
  const bool hasCard = card && card->key.held() > 0;
  UI->At("CardScreen/NoCardText").SetActive(!hasCard);
  UI->At("CardScreen/ButtonInsertCard").SetActive(hasCard);
}

// Needs a type that has a screen, as it uses Screen's result unchecked. The door stays shut until
// the open button is pressed.
void MonitorForDoor::Unlock(std::initializer_list<std::string_view> doneWith) {
  const Ref<Object> screen = Screen();
  for (const std::string_view part : doneWith) screen->At(part).Hide();
  screen->At("ConsoleActivatedText").Show();
  screen->At("ButtonOpen").Show();
  backgroundImage->color = activatedBackgroundColor;
  AudioEngine::Instance()->PlaySound("TerminalSuccess");
}

Routine MonitorForDoor::ReadCard() {
  monitorCamera->Get<ClipPlayer>()->Play("CameraLookOnInsertCard");
  // With both buttons gone, the hero can neither leave by the cancel button nor insert again while
  // the card is read. Cancel is not brought back, so the open button is the way on.
  UI->At("CardScreen/ButtonCancel").Hide();
  UI->At("CardScreen/ButtonInsertCard").Hide();
  co_await Seconds(kCardReadingTime);
  Unlock({"CardText"});
}

// A biometric lock has no screen and nothing here opens it, so the hero is let go rather than held for good.
Routine MonitorForDoor::Refuse() {
  co_await Seconds(kRefusalTime);
  AudioEngine::Instance()->PlaySound("TerminalError");
  OnEndInteract();
}

Routine MonitorForDoor::CloseAfterOpening() {
  co_await Seconds(kAdvertDelay);
  // Half a second after the opening and half a second before the view closes. Restoring a save
  // does not come this way, so it shows no advert.
  if (containAd && Provider::Instance()->CanShowInterstitial()) AdsManager::ShowInterstitial();
  co_await Seconds(kAdvertDelay);
  OnEndInteract();
}

}  // namespace vt
