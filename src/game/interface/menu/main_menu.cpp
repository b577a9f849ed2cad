/*
 * Brings the game up behind a splash screen and then answers the menu's buttons. With consent
 * already stored, one timed routine runs from the splash to the menu; without it, that routine
 * stops at the consent panel, and agreeing starts a second one that ends in the same ComeUp.
 * Sections change in two steps, with the next one's name kept between the hiding and the showing.
 * Continue and a chosen difficulty both leave through EnterGame, once the Provider has been set up
 * for the game to be played.
 */
#include "game/interface/menu/main_menu.h"

#include "game/interface/menu/achievements_window.h"
#include "game/interface/menu/game_settings_window.h"
#include "game/interface/menu/load_game_window.h"
#include "game/interface/menu/loading_panel.h"
#include "game/kit/ads/ads_manager.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/kit/settings.h"
#include "game/state/provider.h"
#include "game/state/saves/load_game_module.h"
#include "game/world/behaviours/fade_black.h"
#include "runtime/animation/clip_player.h"
#include "runtime/audio/sound_source.h"
#include "runtime/device/device.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

// Consent is stored as 1; any other value brings the panel up.
constexpr std::string_view kConsentKey = "GDPR";
constexpr int kVersionText = 119;

// The waits of the start-up, in seconds.
constexpr float kSettle = 0.1f;
constexpr float kBetweenServices = 0.5f;
constexpr float kBeforeConsent = 1.5f;
constexpr float kAfterConsent = 0.2f;
// With consent stored, the waits add up to 0.1 + 0.5 + 0.5 + 0.1 + 2 = 3.2 seconds. After a click
// on the panel they are 0.2 + 0.5 + 0.1 + 0.5 = 1.3 seconds.
constexpr float kSplashHold = 2;
constexpr float kSplashHoldAfterConsent = 0.5f;

}  // namespace

void MainMenu::Describe(Schema<MainMenu>& schema) {
  using Self = MainMenu;
  schema.Field<&Self::splashScreen>("splashScreen")
      .Field<&Self::gdpr>("gdpr")
      .Field<&Self::fadeBlack>("fadeBlack");
  schema.Field<&Self::loadingPanel>("loadingPanel").Field<&Self::versionText>("versionText");
  schema.Field<&Self::lightObject>("lightObject").Field<&Self::loadGameWindow>("loadGameWindow");
  schema.Field<&Self::achievementsWindow>("achievementsWindow")
      .Field<&Self::gameSettingsWindow>("gameSettingsWindow");
  schema.Field<&Self::joryFalknerPanel>("joryFalknerPanel");
  schema.Field<&Self::collectAnalytics>("collectAnalytics").Field<&Self::ads>("ads");
  schema.Field<&Self::musicSource>("musicSource").Field<&Self::startImpactSource>("startImpactSource");
  schema.Field<&Self::loadSlotForContinueButton>("loadSlotForContinueButton");

  schema.Method<&Self::AgreeGdpr>("AgreeGdpr").Method<&Self::ShowPrivacyPolicy>("ShowPrivacyPolicy");
  schema.Method<&Self::ClickOnContinue>("ClickOnContinue").Method<&Self::ClickOnNewGame>("ClickOnNewGame");
  schema.Method<&Self::ClickOnLoadGame>("ClickOnLoadGame").Method<&Self::ClickOnSettings>("ClickOnSettings");
  schema.Method<&Self::ClickOnAchievements>("ClickOnAchievements");
  schema.Method<&Self::ClickGoToOrvennaOriginalStore>("ClickGoToOrvennaOriginalStore");
  schema.Method<&Self::ClickOnCorwin>("ClickOnCorwin").Method<&Self::ClickOnJory>("ClickOnJory");
  schema.Method<&Self::ClickOnBackFromStorySection>("ClickOnBackFromStorySection");
  schema.Method<&Self::ClickOnDifficult>("ClickOnDifficult");
  schema.Method<&Self::ClickOnBackFromDifficultSection>("ClickOnBackFromDifficultSection");
  schema.Method<&Self::SwitchSection>("SwitchSection").Method<&Self::ShowSection>("ShowSection");
}

// Starting up

void MainMenu::OnCreate() { splashScreen->Show(); }

void MainMenu::OnStart() { HideSplashScreen(); }

// The language can be changed in front of it.
void MainMenu::OnFrame() {
  versionText->text = fmt::format("{}: {}", Localise(kVersionText), Device::Version());
}

Routine MainMenu::HideSplashScreen() {
  co_await Seconds(kSettle);
  Get<Canvas>()->match = Preferences::GetInt("settings_screen_aspect_ratio") != 0 ? 1 : 0;
  if (Preferences::GetInt(kConsentKey) != 1) {
    co_await Seconds(kBeforeConsent);
    gdpr->Show();
    // The routine ends for good here, with the splash screen still up and no service started.
    // AgreeGdpr takes the start-up on from this point.
    co_return;
  }
  co_await Seconds(kBetweenServices);
  Routine services = StartServices();
  co_await services;
  co_await Seconds(kSplashHold);
  ComeUp(false);
}

void MainMenu::AgreeGdpr() {
  if (Preferences::GetInt(kConsentKey) == 1) return;  // A second click on the fading panel.
  // Stored before the panel has faded, so that the check above already stops a second click from
  // starting the services and the menu twice.
  Preferences::SetInt(kConsentKey, 1);
  gdpr->Get<ClipPlayer>()->Play("HideGdpr");
  HideSpalshScreenAfterGDPR();
}

Routine MainMenu::HideSpalshScreenAfterGDPR() {
  co_await Seconds(kAfterConsent);
  Routine services = StartServices();
  co_await services;
  co_await Seconds(kSplashHoldAfterConsent);
  ComeUp(true);
}

Routine MainMenu::StartServices() {
  // The world is searched by object name, so a menu that is entered again after a game skips a
  // service that is already there instead of initialising a second one.
  if (!World::Get().Find("ADS")) Instantiate(*ads).Get<AdsManager>()->Initialize();
  co_await Seconds(kBetweenServices);
  if (!World::Get().Find("CollectAnalytics")) {
    CollectAnalytics& analytics = *Instantiate(*collectAnalytics).Get<CollectAnalytics>();
    analytics.Initialize();
    // Inside the same condition as the creation, so that a return to the menu does not count as
    // another start of the game.
    analytics.SendGameStartAnalytic();
  }
  co_await Seconds(kSettle);
}

// Both ways through the start-up end here. The Continue button is settled before the splash screen
// goes, so that it does not change in front of the player. Input is blocked during the fade only
// after a fresh consent.
void MainMenu::ComeUp(bool blockInput) {
  musicSource->Play();
  ShowHideContinueButton();
  fadeBlack->FromBlack(1, blockInput, 0);
  lightObject->Get<ClipPlayer>()->Play();
  splashScreen->Hide();
  LoadGameModule::Instance()->LoadAchievements();
}

void MainMenu::ShowHideContinueButton() {
  // A negative slot means that there is nothing to continue, and hides the button. Slot 0 is a
  // real slot, hence the comparison with zero below.
  loadSlotForContinueButton = LoadGameModule::Instance()->GetLastWriteSlotForContinue();
  At("MAIN/BUTTONS/Continue").SetActive(loadSlotForContinueButton >= 0);
}

// Sections

void MainMenu::SwitchSection(std::string_view fromSection, std::string_view nextSection) {
  HideSection(fromSection);
  // The next section is only noted here. New Game, for example, starts the hiding of "MAIN" and
  // stores "SELECT_DIFFICULT", which ShowSection looks up once the hiding has ended. Another
  // switch before that replaces the name.
  nextSectionName = nextSection;
}

void MainMenu::HideSection(std::string_view section) { At<ClipPlayer>(section).Play("HideSection"); }

void MainMenu::ShowSection() {
  Object& section = At(nextSectionName);
  // Cleared before the object is shown, so that the section does not flash at full opacity before
  // its clip takes over.
  section.Get<OpacityGroup>()->opacity = 0;
  section.Show();
  section.Get<ClipPlayer>()->Play("ShowSection");
}

// Buttons

void MainMenu::ClickOnContinue() {
  // Uses the slot found by the last ShowHideContinueButton. When it cannot be loaded, the search
  // runs again, and the button then either stands for another slot or disappears.
  if (LoadGameModule::Instance()->LoadGameSlot(loadSlotForContinueButton))
    EnterGame(Provider::Instance()->_loadGameScene);
  else
    ShowHideContinueButton();  // The slot has gone bad since the menu came up.
}

void MainMenu::ClickOnDifficult(int index) {
  Provider& provider = *Provider::Instance();
  // Time and difficulty go into the Provider before the loading starts, since EnterGame expects
  // the stores to hold the new game already.
  provider.gameTime = 0;
  provider.gameDifficult = EnumFromInt<Provider::GameDifficult>(index).value();
  EnterGame(std::string(LoadGameModule::kFirstFloor));
  CollectAnalytics::LogUserCustomAttribute("New Start Count", 1, CollectAnalytics::AttributeType::CounterInt);
}

void MainMenu::EnterGame(const std::string& scene) {
  musicSource->Stop();
  startImpactSource->Play();
  // kIntoGame is 1.5 and the bar moves by 0.25 a second, so the timed part takes about 6 seconds
  // before the scene itself is read.
  loadingPanel->StartLoadScene(scene, LoadingPanel::kIntoGame);
}

void MainMenu::ClickOnLoadGame() { loadGameWindow->ShowWindow(); }

void MainMenu::ClickOnAchievements() { achievementsWindow->ShowWindow(); }

void MainMenu::ClickOnSettings() { gameSettingsWindow->ShowWindow(); }

void MainMenu::ClickOnJory() { joryFalknerPanel->Show(); }

void MainMenu::ShowPrivacyPolicy() { Settings::OpenAddress("privacyPolicy"); }

void MainMenu::ClickGoToOrvennaOriginalStore() { Settings::OpenAddress("orvennaStore"); }

}  // namespace vt
