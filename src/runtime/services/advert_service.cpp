/*
 * Runs adverts as a card over the game. Each kind has a slot that `Load` starts on a timer,
 * `OnLateFrame` makes ready and `Show` uses up, so every showing needs a new load. One advert
 * shows at a time, and until `Close` the time scale is held at 0 and the keys are muted.
 */
#include "runtime/services/advert_service.h"

#include "runtime/input/input.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/control.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

template <class Listener, class... Args>
void Tell(const Listener& listener, const Args&... args) {
  // Calling an empty `std::function` would throw.
  if (listener) listener(args...);
}

}  // namespace

void AdvertService::Describe(Schema<AdvertService>& schema) {
  using Self = AdvertService;
  schema.Field<&Self::onInitialized>("onInitialized")
      .Field<&Self::onInitializationFailed>("onInitializationFailed");
  schema.Field<&Self::loadSeconds>("loadSeconds").Field<&Self::showSeconds>("showSeconds");
  schema.Field<&Self::card>("card").Field<&Self::countdown>("countdown").Field<&Self::progress>("progress");
  schema.Field<&Self::closeButton>("closeButton")
      .Field<&Self::banner>("banner")
      .Method<&Self::Close>("Close");
}

void AdvertService::Initialize() {
  _initialized = card && countdown && progress && closeButton;
  if (_initialized)
    onInitialized.Invoke();
  else
    onInitializationFailed.Invoke("there is no card to show");
}

void AdvertService::Load(AdvertKind kind) {
  Slot& slot = SlotOf(kind);
  // A load while the slot is ready or already loading is ignored, so it neither restarts the timer
  // nor reports twice.
  if (!_initialized)
    Tell(slot.listeners.failedToLoad, "the service is not initialised");
  else if (!slot.ready && !slot.loadingLeft)
    slot.loadingLeft = loadSeconds;
}

void AdvertService::Show(AdvertKind kind) {
  Slot& slot = SlotOf(kind);
  if (!slot.ready || _showing) {
    return Tell(slot.listeners.failedToShow, _showing ? "another advert is showing" : "no advert is ready");
  }
  slot.ready = false;
  _showing = kind;
  _showingLeft = showSeconds;
  // Stays 0 if the game is already paused, so closing leaves it paused; at a scale of 0.5,
  // `HoldGame` stores 0.5 for `Close` to restore.
  _heldTimeScale = 0;
  HoldGame();
  ShowTimeLeft();
  card->Show();
  Tell(slot.listeners.shown);
  Tell(slot.listeners.impression,
       AdvertImpression{
           .costPerThousand = costPerThousand, .network = "House", .unit = std::string(EnumName(kind))});
}

void AdvertService::Close() {
  if (!_showing) return;
  // The showing is ended and the game released before the listeners hear of it, so a listener may
  // show the next advert at once.
  const Listeners& listeners = SlotOf(*std::exchange(_showing, {})).listeners;
  card->Hide();
  Time::SetScale(_heldTimeScale);
  Input::Get().keysMuted = false;
  if (_showingLeft <= 0) Tell(listeners.completed);
  Tell(listeners.closed);
}

void AdvertService::OnLateFrame() {
  if (_showing) {
    // Counted in real time, as game time stands still. Reaching 0 does not close the card; it only
    // lets the button work.
    _showingLeft = std::max(_showingLeft - Time::RealDelta(), 0.0f);
    HoldGame();
    ShowTimeLeft();
  }
  for (Slot& slot : _slots) {
    // The condition also counts down: 0.5 s with frames of 0.25 s is loaded on the second frame.
    // The slot is made ready before `loaded` is told, so that listener can call `Show`.
    if (!slot.loadingLeft || (*slot.loadingLeft -= Time::RealDelta()) > 0) continue;
    slot.loadingLeft.reset();
    slot.ready = true;
    Tell(slot.listeners.loaded);
  }
}

void AdvertService::OnDestroy() {
  if (_showing) Input::Get().keysMuted = false;
}

// The game may resume behind the card, or a new scene begin; that takes effect when the card closes.
void AdvertService::HoldGame() {
  // A scale above 0 was set since the last hold, so it becomes the one to restore.
  if (!Time::Paused()) _heldTimeScale = Time::Scale();
  Time::SetScale(0);
  Input::Get().keysMuted = true;
}

void AdvertService::ShowTimeLeft() {
  // Rounded up, so 3.2 s left counts as 4 and the text empties only at the end.
  countdown->text = _showingLeft > 0 ? ToText(std::ceil(_showingLeft)) : "";
  progress->fill = _showingLeft / showSeconds;
  closeButton->interactable = _showingLeft <= 0 || _showing == AdvertKind::Rewarded;
}

}  // namespace vt
