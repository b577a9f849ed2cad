/*
 * Plays with the display on a real floor: gauges, stored options, fading, buttons, hotkeys, the
 * death panel, adverts and finally the layout of all parts together. Most tests start a floor, set
 * the hero or weapon directly, act through keys or touches, let time pass and read the widgets.
 * Where a test changes the time scale to try a paused game, it sets it back to 1 before going on.
 */
#include "game/interface/hud/invasion_battle_arena_panel.h"
#include "game/interface/hud/notification_informer.h"
#include "game/interface/hud/quests_panel.h"
#include "game/kit/ads/ads_manager.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/bag.h"
#include "game/state/level_quest.h"
#include "game/state/provider.h"
#include "game/world/interact/interact_object.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/player_movement_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "hud_test.h"
#include "runtime/device/preferences.h"
#include "runtime/services/advert_service.h"
#include "runtime/ui/button.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/interface.h"
#include "runtime/ui/slider.h"

namespace vt {
namespace {

using GameUITest = HudTest;

// Stands in for anything the hero can use and counts how often that happens.
struct CountingSwitch : InteractObject {
  void OnInteract() override { ++uses; }
  int uses = 0;
};

// The weapon has to be marked as equippable before it is put into the hero's hands.
Weapon& EquipPistol() {
  Weapon& pistol = *PlayerAttackController::Instance()->GetWeapon(WeaponSlot::kPistol);
  pistol.canEquip = true;
  pistol.EquipWeapon();
  return pistol;
}

// Values are set on the hero directly, so the gauges must be updated by hand. Both bars should
// read a quarter: health by the division, experience as 3 of 12.
TEST_F(GameUITest, GaugesShowTheHeroAndHisCards) {
  StartFloor();
  Hero().hp = Hero().GetMaxHP() / 4;
  Hero().armor = 0;
  Hero().currExp = 3;
  Hero().expToLevel = 12;
  Bag::Instance()->redCard = 1;
  Hud().UpdatePlayerGauges();

  EXPECT_FLOAT_EQ(Hud().hpSlider->value(), 0.25f);
  EXPECT_FLOAT_EQ(Hud().expSlider->value(), 0.25f);
  EXPECT_FALSE(Hud().armorSlider->object().active());
  // Goes over every card: the red one must be lit and all the others dark.
  for (const Object& card : Hud().keysContainer->children()) EXPECT_EQ(card.active(), card.name == "RedCard");

  // The armor bar is hidden at zero, and the first point brings it up without another call to
  // update the gauges.
  Hero().AddArmor(1, false);
  EXPECT_TRUE(Hud().armorSlider->object().active());
}

TEST_F(GameUITest, StoredOptionsHoldAlsoAfterACutscene) {
  // The options are stored before the floor starts, so that the display finds them when it comes
  // up.
  Preferences::SetInt("weapon_switcher_position", 0);
  Preferences::SetInt("mini_attack_button", 0);
  Preferences::SetInt("ui_hit_fx", 0);
  Preferences::SetInt("RATE_ME_REMEMBER", 1);
  StartFloor();

  // Leaving a cutscene shows the interface again, and this must not bring back parts that an
  // option or the state of the hero keeps hidden.
  Hud().SetInterfaceType(GameUI::Type::Cinematic);
  EXPECT_FALSE(Hud().attackButtonMain->activeInScene());
  Hud().SetInterfaceType(GameUI::Type::Game);
  Hud().SetWeaponSwitcherPosition(3);
  // With the hit effect turned off, asking for it must leave its opacity at 0 even after a frame.
  Hud().PlayHitFx();
  Step();

  EXPECT_TRUE(Hud().attackButtonMain->activeInScene());
  EXPECT_FALSE(Hud().attackButtonMini->activeInScene());
  EXPECT_FALSE(Hud().buttonPsi->active()) << "the hero has no power yet";
  EXPECT_NEAR(Hud().weaponSelectorPanel->Get<Rect>()->ScreenPosition().x, 350, 0.1f);
  EXPECT_EQ(Hud().At<OpacityGroup>("Main/HitFx").opacity, 0);
  EXPECT_TRUE(Hud().At("Main/ButtonShowRateMePanel").active());
}

// Both changes work on the same display and are started without a pause between them, so one that
// cancels the other would leave it half done.
TEST_F(GameUITest, HidingAndArenaStyleDoNotCutEachOtherShort) {
  StartFloor();
  const OpacityGroup& main = Hud().At<OpacityGroup>("Main");
  Hud().SwitchInterfaceToArenaStyle();
  Hud().HideUI(false);
  Pass(0.5f);
  EXPECT_EQ(main.opacity, 0);
  // A display at zero opacity must not take touches either.
  EXPECT_FALSE(Interface::ReachablePoint(*Hud().attackButtonMain));
  EXPECT_TRUE(Hud().At("Main/InvasionInfoPanel").active());

  // Hiding what is hidden already must not begin again from full opacity, which would show after
  // one frame.
  Hud().HideUI(false);
  Step();
  EXPECT_EQ(main.opacity, 0) << "a hidden display must not flash up";

  Hud().ShowUI(false);
  Hud().SwitchInterfaceToNormalStyle();
  Pass(0.5f);
  EXPECT_EQ(main.opacity, 1);
  EXPECT_TRUE(Interface::ReachablePoint(*Hud().attackButtonMain));
  EXPECT_FALSE(Hud().At("Main/InvasionInfoPanel").active());
}

// The count of uses is followed through each case: 0 while blocked, 1 after two presses, 2 after a
// tap, and still 2 once the lever is hidden.
TEST_F(GameUITest, TheInteractKeyActsOnceAndOnlyWhenTheHeroCan) {
  StartFloor();
  CountingSwitch& lever = Spawn("<Object/>").Add<CountingSwitch>();
  Hud().ShowButtonInteract(lever);

  // The first press falls into a paused game, the second into locked movement, and neither may
  // reach the lever.
  Time::SetScale(0);
  Press(Key::E);
  Time::SetScale(1);
  PlayerMovementController::Instance()->LockMovement();
  Press(Key::E);
  PlayerMovementController::Instance()->UnLockMovement();
  EXPECT_EQ(lever.uses, 0);

  Press(Key::E);
  // The first use takes the offer away, so the second press finds nothing to use. It has to be
  // shown again before the tap below.
  Press(Key::E);
  EXPECT_EQ(lever.uses, 1);

  Hud().ShowButtonInteract(lever);
  Pass(0.5f);
  Tap(*Hud().buttonInteract);
  EXPECT_EQ(lever.uses, 2);

  Hud().ShowButtonInteract(lever);
  // The lever vanishes while its button is on show: the key must do nothing and the button must go
  // away.
  lever.object().Hide();
  Press(Key::E);
  Pass(0.5f);
  EXPECT_EQ(lever.uses, 2);
  EXPECT_FALSE(Hud().buttonInteract->active());
}

TEST_F(GameUITest, HoldingTheAttackButtonFiresOnlyAtATarget) {
  Object& level = StartFloor();
  const Weapon& pistol = EquipPistol();
  const int rounds = pistol.currAmmo;
  const Vec2 button = CenterOf(*Hud().attackButtonMain);

  Touch(PointerInput::Kind::Down, button);
  // There is nobody to shoot at yet, so holding the button does not start an attack.
  EXPECT_FALSE(Hud().nowAttack);
  Touch(PointerInput::Kind::Up, button);

  // Placed six units along the z axis from the floor's origin, then given half a second to be
  // noticed as a target.
  Instantiate(Content::Get().Template("Enemy/Enemy5"), {0, 0, 6}, kNoRotation, level.At("ENEMY"));
  Pass(0.5f);
  Touch(PointerInput::Kind::Down, button);
  Pass(1);
  Touch(PointerInput::Kind::Up, button);
  // Read right after the release. The further second shows that firing really stopped, since the
  // count must not fall any more.
  const int left = pistol.currAmmo;
  Pass(1);
  // At least two shots, so holding the button repeats the attack and does not fire just once.
  EXPECT_LE(left, rounds - 2);
  EXPECT_EQ(pistol.currAmmo, left);
  EXPECT_EQ(Hud().attackButtonMain->At<Text>("_currAmmo").text, std::to_string(left));
}

TEST_F(GameUITest, TheMagazineGaugeTurnsFromCyanToRed) {
  StartFloor();
  Weapon& pistol = EquipPistol();
  const Image& fill = Hud().attackButtonMain->At<Image>("AmmoSlider/Fill Area/Fill");
  // Twice a full magazine must still give pure cyan, so the share of rounds is limited to 1 before
  // it is turned into a color.
  for (const auto& [rounds, color] :
       {std::pair{0, Color{1, 0, 0}}, {pistol.GetClipAmmo() * 2, Color{0, 1, 1}}}) {
    pistol.currAmmo = rounds;
    Hud().UpdateMainAttackButtonInfo(pistol);
    EXPECT_EQ(fill.color, color);
  }
}

TEST_F(GameUITest, TheReloadButtonNeedsAGunAndDoesNotStartOver) {
  StartFloor();
  // No gun is in hand here, and the tap must pass without effect.
  Tap(*Hud().buttonReload);

  Weapon& pistol = EquipPistol();
  pistol.currAmmo = 0;
  pistol.bagAmmo = 3;
  // Taps come faster than a reload ends. If each tap started it over, the magazine would still be
  // empty after the fourth. Since they do not, the three rounds from the bag are in.
  for (int i = 0; i < 4; ++i) {
    Tap(*Hud().buttonReload);
    Pass(0.3f / pistol.GetReloadSpeed());
  }
  EXPECT_EQ(pistol.currAmmo, 3);
}

TEST_F(GameUITest, AHotkeyClicksOnlyAButtonThatThePlayerCouldClick) {
  StartFloor();
  Button& button = Hud().At<Button>("Main/ButtonMenu");
  int clicks = 0;
  // The menu's own handlers are dropped, so a click only counts and does not open the menu, which
  // would disturb the next presses.
  button.onClick = {};
  button.onClick.Add([&] { ++clicks; });

  // Three states in which a player could not click the button are tried in turn: it is invisible,
  // the whole display is hidden, the game is paused. Each is undone before the next, so that each
  // has to block the key by itself.
  button.Get<OpacityGroup>()->opacity = 0;
  Press(Key::Escape);
  button.Get<OpacityGroup>()->opacity = 1;
  Hud().HideUI(true);
  Press(Key::Escape);
  Hud().ShowUI(true);
  Time::SetScale(0);
  Press(Key::Escape);
  Time::SetScale(1);
  EXPECT_EQ(clicks, 0);

  Press(Key::Escape);
  EXPECT_EQ(clicks, 1);
}

// The panel needs time to fade in, after which the game stands still. The panel's buttons can be
// reached and those of the display behind it cannot.
TEST_F(GameUITest, DeathStopsTheGameBehindItsPanel) {
  StartFloor();
  Hero().Death();
  Pass(1.5f);
  EXPECT_TRUE(Time::Paused());
  EXPECT_EQ(Hud().deathPanel->Get<OpacityGroup>()->opacity, 1);
  EXPECT_TRUE(Interface::ReachablePoint(Hud().deathPanel->At("Buttons/ButtonLoad")));
  EXPECT_FALSE(Interface::ReachablePoint(Hud().At("Main/ButtonSave")));
}

// The first death shows nothing. The second would be due but is blocked, and it does not use up
// the turn, so the third shows the advert. The fourth starts a new count, which gives "--A-".
TEST_F(GameUITest, EverySecondDeathShowsAnAdvertUnlessTheyAreBlocked) {
  StartFloor();
  AdsManager& ads = *Instantiate(Content::Get().Template("services/ADS")).Get<AdsManager>();
  AdvertService& service = ads.At<AdvertService>("Provider");
  ads.Initialize();

  std::string shown;
  for (const bool blocked : {false, true, false, false}) {
    Pass(9);
    Provider::Instance()->blockInterstitial = blocked;
    Hud().DeathPanelShowInterstitial();
    Step();
    shown += service.card->active() ? 'A' : '-';
    // Waits until the advert may be closed, so that none is left open to be counted for the next
    // death.
    Pass(service.showSeconds + 1);
    service.Close();
  }
  EXPECT_EQ(shown, "--A-");
}

// Brings up every part at once with long content, which is the hardest case for the layout, and
// then compares all of them in pairs for each screen, canvas match and selector position.
TEST_F(GameUITest, NothingOverlapsOrLeavesTheScreen) {
  StartFloor();
  QOLTLocalizator::Instance()->SetGameLanguage(Language::Russian);
  for (Object& slot : Hud().weaponSelectorPanel->children()) slot.Show();
  EquipPistol();
  for (const char* ident : {"first", "second", "third"})
    Hud().questsPanel->ShowQuestInformer({.questIdent = ident}, false);
  NotificationInformer::Instance()->ShowInfo(Localise(333), NotificationInformer::ColorType::RegularBlue);
  // The same text twice makes the subtitles long enough to need much room.
  Hud().ShowSubtitles(Localise(174) + Localise(174), 9);
  Hud().SwitchInterfaceToArenaStyle();
  Hud().invasionBattleArenaPanel->ShowPanel();

  std::vector<Ref<Object>> parts;
  for (const char* name : {"Vitals",
                           "QuestsPanel",
                           "MiniMap",
                           "ButtonUpgrades",
                           "ButtonMenu",
                           "ButtonShowRateMePanel",
                           "ButtonAttack",
                           "ButtonAttackMini",
                           "ButtonPsi",
                           "ButtonInteract",
                           "Pace",
                           "WeaponSelector",
                           "ReloadPanel",
                           "InvasionInfoPanel",
                           "CheckPointInformer",
                           "FindCardInformer",
                           "ReceivedItemInformer",
                           "AchievementInformer",
                           "Subtitles",
                           "NotificationInformer"}) {
    // Shows each part whether or not the game would do so now, so that parts that seldom meet are
    // compared too.
    parts.emplace_back(Hud().At(fmt::format("//{}", name)))->Show();
  }
  Press(Key::F12);  // The testers' console, whose open button shows the frame rate.
  parts.emplace_back(World::Get().Find("ExtraOpenButton"));
  ASSERT_TRUE(parts.back()->activeInScene());
  Pass(0.6f);

  // Screen shapes from 4:3 over 16:10 and 16:9 to 21:9. With two match values and three selector
  // positions this makes 24 layouts.
  for (const glm::ivec2 size : {glm::ivec2{1024, 768}, {1280, 800}, {1920, 1080}, {2520, 1080}}) {
    for (const float match : {0, 1}) {
      for (const int selectorPosition : {0, 1, 2}) {
        SCOPED_TRACE(fmt::format("{}x{}, match {}, selector {}", size.x, size.y, match, selectorPosition));
        Screen::Get().size = size;
        Hud().Get<Canvas>()->match = match;
        Hud().SetWeaponSwitcherPosition(selectorPosition);

        for (const Ref<Object>& part : parts) {
          const Area a = Place::Of(*part).CanvasBounds();
          EXPECT_TRUE(a.min.x >= 0 && a.max.x <= size.x && a.max.y <= size.y) << part->name;
          for (const Ref<Object>& other : parts) {
            const Area b = Place::Of(*other).CanvasBounds();
            // The size of the common area, zero or less on an axis where the two are apart. If one
            // part spans 0 to 100 and the other 80 to 200, they share 20. They overlap only if
            // both axes are above zero, so parts may touch.
            const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
            EXPECT_TRUE(part == other || shared.x <= 0 || shared.y <= 0)
                << part->name << " and " << other->name;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vt
