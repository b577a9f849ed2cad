/*
 * Stops the music and the game clock when the hero dies, shows the death panel and logs the event
 * with the active scene's name. The panel's handlers then lead out: one loads the last save or
 * begins again, the other goes to the menu. Each sets the time scale back to 1 before it hands a
 * scene to loadingPanel.
 */
#include "game/interface/hud/game_ui.h"
#include "game/interface/menu/loading_panel.h"
#include "game/kit/ads/ads_manager.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/state/audio_engine.h"
#include "game/state/provider.h"
#include "game/state/saves/load_game_module.h"
#include "runtime/animation/animator.h"
#include "runtime/audio/sound_source.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/groups.h"

namespace vt {
namespace {

constexpr std::string_view kDeathCounterKey = "ads_death_counter";

}  // namespace

void GameUI::DescribeDeathPanel(Schema<GameUI>& schema) {
  schema.Field<&GameUI::deathPanel>("deathPanel").Method<&GameUI::ShowDeathPanel>("ShowDeathPanel");
  schema.Method<&GameUI::DeathPanelClickFromLastSave>("DeathPanelClickFromLastSave");
  schema.Method<&GameUI::DeathPanelClickInMainMenu>("DeathPanelClickInMainMenu");
  schema.Method<&GameUI::DeathPanelShowInterstitial>("DeathPanelShowInterstitial");
}

void GameUI::ShowDeathPanel() {
  AudioEngine::Instance()->StopMusic(true);
  Time::SetScale(0);

  // Zeroed before Show, so the panel cannot appear at full opacity ahead of its animation.
  deathPanel->Get<OpacityGroup>()->opacity = 0;
  deathPanel->Show();
  deathPanel->Get<Animator>()->SetTrigger("ShowDeathPanel");
  deathPanel->Get<SoundSource>()->Play();

  CollectAnalytics::LogEvent("player_death", "game_level", Scenes::Get().activeName(), false,
                             CollectAnalytics::CollectType::Infinity);
}

void GameUI::DeathPanelClickFromLastSave() {
  // On failure the panel stays up and time stays stopped, so the other button can still be used.
  if (!LoadGameModule::Instance()->LoadLastSaveOrBeginAgain()) return;
  Time::SetScale(1);
  loadingPanel->StartLoadScene(Provider::Instance()->_loadGameScene, LoadingPanel::kIntoGame);
}

void GameUI::DeathPanelClickInMainMenu() {
  Time::SetScale(1);
  // The reload path still reads its scene name from the provider, whereas nothing after this line
  // may rely on it.
  Provider::Instance()->object().Destroy();
  loadingPanel->StartLoadScene(std::string(LoadingPanel::kMenuScene), LoadingPanel::kIntoMenu);
}

void GameUI::DeathPanelShowInterstitial() {
  if (Provider::Instance()->CanShowInterstitial())
    AdsManager::ShowInterstitialEveryOtherTime(kDeathCounterKey);
}

}  // namespace vt
