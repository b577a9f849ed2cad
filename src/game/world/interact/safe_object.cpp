/*
 * Runs a safe that takes two steps to open: the right code unlocks it, and the handle then swings
 * it open. Keypad clicks edit the text of inputPassword through a CodeEntry, and ClickOnConfirm
 * compares that text with the password. The handle starts SwingOpen, which closes the view, marks
 * the safe used and offers the contents. GenerateItems ends the offer and drops a copy of each
 * item at the hero.
 */
#include "game/world/interact/safe_object.h"

#include "game/interface/hud/game_ui.h"
#include "game/level_file/attributes.h"
#include "game/state/audio_engine.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/close_up.h"
#include "game/world/interact/code_entry.h"
#include "game/world/items/game_item.h"
#include "runtime/animation/clip_player.h"
#include "runtime/audio/sound_source.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr CloseUp kSafeView{.turnsHero = false, .stopsMiniMap = false};
constexpr float kSwingTime = 0.7f;
constexpr Vec3 kOpenDoorAngles{0, -150, 0};

}  // namespace

void SafeObject::Describe(Schema<SafeObject>& schema) {
  using T = SafeObject;
  schema.Base<InteractObject>().Field<&T::password>("password").Field<&T::openCustomEvent>("openCustomEvent");
  schema.Field<&T::item1index>("item1index")
      .Field<&T::item2index>("item2index")
      .Field<&T::item3index>("item3index");
  schema.Field<&T::availableItems>("availableItems").Field<&T::isLocked>("isLocked");
  schema.Field<&T::inputPassword>("inputPassword")
      .Field<&T::ui>("ui")
      .Field<&T::cameraParent>("cameraParent");
  schema.Field<&T::miniMapElement>("miniMapElement").Field<&T::visualMarker>("visualMarker");
  schema.Method<&T::ClickOnDigit>("ClickOnDigit").Method<&T::ClickOnBackspace>("ClickOnBackspace");
  schema.Method<&T::ClickOnConfirm>("ClickOnConfirm").Method<&T::ClickOnHandle>("ClickOnHandle");
}

void SafeObject::OnInteract() {
  if (RefuseWhileAttacked()) return;
  kSafeView.Open(object(), *cameraParent);
  visualMarker->Hide();
  ui->Show();
}

void SafeObject::OnEndInteract() {
  visualMarker->Show();
  ui->Hide();
  // Leaving the view discards a half-typed code, so the next visit starts with an empty entry.
  Code().Clear();
  kSafeView.Close(*cameraParent);
}

void SafeObject::SetUsed() {
  InteractObject::SetUsed();
  // The final pose is set outright, so the door stands open even when SetUsed is called without
  // the swing clip.
  At("Safe/safe_door").SetLocalEuler(kOpenDoorAngles);
  miniMapElement->Hide();
  visualMarker->Hide();
}

void SafeObject::ClickOnDigit(std::string_view value) { Code().Type(value); }

void SafeObject::ClickOnBackspace() { Code().Erase(); }

void SafeObject::ClickOnConfirm() {
  // An empty entry does not count as an attempt: neither the success nor the error sound is
  // played.
  if (inputPassword->text.empty()) return;
  if (inputPassword->text == password) {
    // This only unlocks the safe. The contents stay out of reach until the handle is pulled.
    isLocked = false;
    ui->Get<ClipPlayer>()->Play();
    ui->At("ButtonPull/Text").Show();
    AudioEngine::Instance()->PlaySound("TerminalSuccess");
  } else {
    ui->At<ClipPlayer>("NumericalScreen/PasswordBack").Play();
    AudioEngine::Instance()->PlaySound("TerminalError");
  }
}

void SafeObject::ClickOnHandle() {
  // A locked safe just rattles. An unlocked one opens once: the running check stops a second pull
  // during the 0.7 second swing, and _alreadyUsed stops later ones.
  if (isLocked)
    Get<ClipPlayer>()->Play("SafeTryOpen");
  else if (!_alreadyUsed && !_opening.running())
    _opening = SwingOpen();
}

void SafeObject::GenerateItems() {
  // Cleared before the drop, so the contents no longer count as waiting while the copies are made.
  _offering = false;
  for (const Ref<GameItem> item : Contents()) CreateItem(*item);
}

std::vector<Ref<GameItem>> SafeObject::Contents() const {
  std::vector<Ref<GameItem>> contents;
  for (const int index : {item1index, item2index, item3index}) {
    // Empty slots are skipped and repeats are kept: indices 2, -1, 2 give the same item twice. An
    // index outside the list makes at() throw.
    if (index != kNoItem) contents.push_back(availableItems.at(index));
  }
  return contents;
}

void SafeObject::CreateItem(const GameItem& item) const { item.DropAtHero(); }

void SafeObject::LoadEditorComponentData(const XmlElement& element) {
  Attributes attributes = Attributes::Reading(element);
  // The attribute names must match those in SaveEditorComponentData, or a saved safe loses its
  // settings on loading. The lock state is not among them.
  attributes("Password", password)("OpenEvent", openCustomEvent);
  attributes.Index("Item1Index", item1index, availableItems.size(), kNoItem);
  attributes.Index("Item2Index", item2index, availableItems.size(), kNoItem);
  attributes.Index("Item3Index", item3index, availableItems.size(), kNoItem);
}

XmlElement& SafeObject::SaveEditorComponentData(XmlElement& element) const {
  element.Set("Password", password).Set("OpenEvent", openCustomEvent);
  element.Set("Item1Index", AttributeText(item1index)).Set("Item2Index", AttributeText(item2index));
  return element.Set("Item3Index", AttributeText(item3index));
}

CodeEntry SafeObject::Code() const {
  // Built anew for each call, since the typed text lives in inputPassword and not in the entry
  // object.
  return {*inputPassword, ui->At<Button>("NumericalScreen/ButtonConfirm")};
}

Routine SafeObject::SwingOpen() {
  ui->At("ButtonPull/Text").Hide();
  Get<ClipPlayer>()->Play("SafeSuccessOpen");
  Get<SoundSource>()->Play();
  co_await Seconds(kSwingTime);

  // OnEndInteract must come first: it shows the visual marker, which SetUsed then hides. The other
  // way round, an opened safe would keep its marker.
  OnEndInteract();
  SetUsed();
  // Set before the event and the informer, so that anything they start already finds the safe
  // offering its contents.
  _offering = true;
  LevelEngine::SendEvent(openCustomEvent);
  GameUI::Instance()->ShowSafeItemsInformer(*this);
}

}  // namespace vt
