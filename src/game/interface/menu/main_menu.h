#pragma once

#include <string>

#include "runtime/scene/routine.h"

namespace vt {

class AchievementsWindow;
class FadeBlack;
class GameSettingsWindow;
class LoadGameWindow;
class LoadingPanel;
class SoundSource;
class Text;

/// Starts the game up behind the splash screen, and then serves the menu's buttons.
class MainMenu : public Singleton<MainMenu> {
public:
  static void Describe(Schema<MainMenu>& schema);

  // The consent panel
  void AgreeGdpr();
  void ShowPrivacyPolicy();

  // The section "MAIN"
  void ClickOnContinue();
  void ClickOnNewGame([[maybe_unused]] int isPlus) { SwitchSection(kMain, kDifficulties); }
  void ClickOnLoadGame();
  void ClickOnAchievements();
  void ClickOnSettings();
  void ClickGoToOrvennaOriginalStore();
  void ShowHideContinueButton();

  // The section "SELECT_STORY". The second hero's story is only announced.
  void ClickOnCorwin() { SwitchSection(kStories, kDifficulties); }
  void ClickOnJory();
  void ClickOnBackFromStorySection() { SwitchSection(kStories, kMain); }

  // The section "SELECT_DIFFICULT"
  void ClickOnDifficult(int index);
  void ClickOnBackFromDifficultSection() { SwitchSection(kDifficulties, kMain); }

  void SwitchSection(std::string_view fromSection, std::string_view nextSection);
  void HideSection(std::string_view section);
  /// Sent at the end of a section's hiding: shows the next one.
  void ShowSection();

  /// Leaves the menu for a floor of the game that the stores now hold.
  void EnterGame(const std::string& scene);

  Ref<Object> splashScreen;
  Ref<Object> gdpr;
  Ref<FadeBlack> fadeBlack;
  Ref<LoadingPanel> loadingPanel;
  Ref<Text> versionText;
  Ref<Object> lightObject;
  Ref<LoadGameWindow> loadGameWindow;
  Ref<AchievementsWindow> achievementsWindow;
  Ref<GameSettingsWindow> gameSettingsWindow;
  Ref<Object> joryFalknerPanel;
  Ref<Object> collectAnalytics, ads;  ///< The services' templates.
  Ref<SoundSource> musicSource, startImpactSource;
  int loadSlotForContinueButton = -1;
  std::string nextSectionName;

private:
  static constexpr std::string_view kMain = "MAIN", kStories = "SELECT_STORY",
                                    kDifficulties = "SELECT_DIFFICULT";

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Routine HideSplashScreen();
  Routine HideSpalshScreenAfterGDPR();
  /// Each of the services is made once a launch, and keeps itself across scenes.
  Routine StartServices();
  void ComeUp(bool blockInput);
};

}  // namespace vt
