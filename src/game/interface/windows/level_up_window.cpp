/*
 * Draws up to three random perks from those the hero lacks, puts them on tiles and gives him the
 * one he picks. Closing and opening form a loop: HideWindow calls ShowWindow again while levels
 * wait, so a waiting level gets a fresh draw that leaves out the perks he has by then.
 */
#include "game/interface/windows/level_up_window.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/state/audio_engine.h"
#include "game/state/perks_bd.h"
#include "game/world/player/perks/player_perk.h"
#include "game/world/player/player.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr Ref<PlayerPerk> LevelUpWindow::*kOffers[] = {&LevelUpWindow::perk1, &LevelUpWindow::perk2,
                                                       &LevelUpWindow::perk3};

bool DialogueIsOpen() {
  const Ref<DialogueParser> dialogue = GameUI::Instance()->dialogueParser;
  return dialogue && dialogue->object().active();
}

}  // namespace

void LevelUpWindow::Describe(Schema<LevelUpWindow>& schema) {
  schema.Field<&LevelUpWindow::perksContent>("perksContent");
  schema.Method<&LevelUpWindow::ShowWindow>("ShowWindow").Method<&LevelUpWindow::SelectPerk>("SelectPerk");
}

void LevelUpWindow::ShowWindow() {
  if (object().active()) {
    ++_waitingLevels;
    return;
  }
  DrawPerks();
  // The tiles fill in order, so an empty first offer means that all three are empty. Levels still
  // waiting would find nothing either, so they are dropped.
  if (!perk1) {
    _waitingLevels = 0;
    return;
  }

  // Open stops game time. A dialogue that is already showing keeps the time scale it had.
  const float timeScale = Time::Scale();
  Open("ShowLevelUpPanel");
  if (DialogueIsOpen()) Time::SetScale(timeScale);
  AudioEngine::Instance()->PauseMusic(true);
}

void LevelUpWindow::DrawPerks() {
  std::vector<Ref<PlayerPerk>> left = PerksBD::Instance()->perks;
  std::erase_if(left, [](Ref<PlayerPerk> perk) { return Player::Instance()->HavePerk(perk->ident); });

  for (int i = 0; i < std::ssize(kOffers); ++i) {
    const Ref<PlayerPerk> perk = left.empty() ? nullptr : Random::Pick(left);
    this->*kOffers[i] = perk;
    Object& tile = perksContent->Child(i);
    tile.SetActive(static_cast<bool>(perk));
    if (!perk) continue;

    // A perk leaves the list once drawn, so no two tiles offer the same one.
    std::erase(left, perk);
    tile.At<Image>("IconBack/Icon").sprite = perk->icon;
    tile.At<Text>("_descr").text = perk->GetDescr();
  }
}

void LevelUpWindow::SelectPerk(int index) {
  // An index outside 0 to 2, or an empty offer, adds no perk, but the window still closes.
  if (index >= 0 && index < std::ssize(kOffers)) {
    if (const Ref<PlayerPerk> perk = this->*kOffers[index]) Player::Instance()->AddPerk(*perk, 0);
  }
  AudioEngine::Instance()->PlaySound("BuyForZ");
  HideWindow();
}

void LevelUpWindow::HideWindow() {
  // The window must be hidden before ShowWindow runs, or ShowWindow would count the level as
  // waiting again.
  Close();
  AudioEngine::Instance()->PauseMusic(false);
  if (_waitingLevels == 0) return;
  --_waitingLevels;
  ShowWindow();
}

}  // namespace vt
