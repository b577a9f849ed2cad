/*
 * Checks how perks are offered and chosen when the hero gains a level. The window shows up to
 * three perks and pauses the game, and a choice by tap, key or call hands the perk to the hero.
 * Further levels queue behind the open choice, and the pause ends with the last one.
 */
#include "game/interface/windows/level_up_window.h"

#include <set>

#include "game/interface/windows/dialogue_parser.h"
#include "game/state/perks_bd.h"
#include "game/world/player/perks/player_perk.h"
#include "hud_test.h"

namespace vt {
namespace {

class LevelUp : public HudTest {
protected:
  LevelUp() { StartFloor(); }

  static LevelUpWindow& Window() { return *Hud().levelUpWindow; }
  static int Owned() { return Hero().perksContainer->childCount(); }
};

TEST_F(LevelUp, OffersDifferentUnownedPerksUntilNoneIsLeft) {
  // Each round takes one perk, so the number left is also the number that can still be offered.
  for (int left = std::ssize(PerksBD::Instance()->perks); left > 0; --left) {
    Window().ShowWindow();
    EXPECT_TRUE(Time::Paused());

    std::set<std::string> offered;
    int tile = 0;
    for (const Ref<PlayerPerk> perk : {Window().perk1, Window().perk2, Window().perk3}) {
      EXPECT_EQ(Window().perksContent->Child(tile++).active(), static_cast<bool>(perk));
      // The set drops duplicates and the condition drops owned perks, so its size reaches
      // min(left, 3) only if the offers are different and new.
      if (perk && !Hero().HavePerk(perk->ident)) offered.insert(perk->ident);
    }
    ASSERT_EQ(std::ssize(offered), std::min(left, 3));

    // Takes the last filled tile; with two perks left that is index 1.
    const int chosen = std::ssize(offered) - 1;
    const std::string ident = std::array{Window().perk1, Window().perk2, Window().perk3}[chosen]->ident;
    Pass(0.6f);
    Tap(Window().perksContent->Child(chosen));
    EXPECT_TRUE(Hero().HavePerk(ident));
    EXPECT_FALSE(Time::Paused());
  }
  ASSERT_GT(Owned(), 3);

  Window().ShowWindow();
  EXPECT_FALSE(Window().object().active());
  EXPECT_FALSE(Time::Paused());
}

TEST_F(LevelUp, ALevelGainedWhileChoosingWaitsItsTurn) {
  Hero().LevelUp();
  const Ref<PlayerPerk> first = Window().perk1;
  Hero().LevelUp();
  // The second level must not reshuffle the perks already on show.
  EXPECT_EQ(Window().perk1, first);

  Pass(0.6f);
  Press(Key::Digit1);
  EXPECT_EQ(Owned(), 1) << "one key picks one perk";
  EXPECT_TRUE(Time::Paused());

  Window().SelectPerk(2);
  EXPECT_EQ(Owned(), 2);
  EXPECT_FALSE(Window().object().active());
  EXPECT_FALSE(Time::Paused());
}

TEST_F(LevelUp, ADialogueIsNotPaused) {
  Hud().dialogueParser->object().Show();
  Window().ShowWindow();
  EXPECT_TRUE(Window().object().active());
  EXPECT_FALSE(Time::Paused());
}

}  // namespace
}  // namespace vt
