#include "game/interface/menu/loading_panel.h"

#include <algorithm>

#include "game/interface/hud/game_ui.h"
#include "game/interface/menu/failed_load_notice.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/provider.h"
#include "game/state/saves/load_game_module.h"
#include "game/state/saves/save_game_module.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/player.h"
#include "runtime/scene/content.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr float kBarSpeed = 0.25f;
constexpr float kReadingShare = 1;  // The end of the bar, which the real load fills.

}  // namespace

/// A floor that was being played, and its game as files.
struct LoadingPanel::WayBack {
  std::string scene;
  SaveFiles game;
};

void LoadingPanel::Describe(Schema<LoadingPanel>& schema) {
  using Self = LoadingPanel;
  schema.Field<&Self::textTip>("textTip").Field<&Self::sliderLoading>("sliderLoading");
  schema.Field<&Self::tipsLocalizId>("tipsLocalizId").Field<&Self::nextScene>("nextScene");
  schema.Method<&Self::StartLoadScene>("StartLoadScene");
}

void LoadingPanel::StartLoadScene(const std::string& targetSceneName, float loadingTime) {
  if (!nextScene.empty()) return;
  // Found out now, while there is still a scene to stay in.
  if (!Scenes::Get().Exists(targetSceneName)) Fail("there is no scene \"{}\"", targetSceneName);

  KeepWayBack();
  textTip->text = tipsLocalizId.empty() ? "" : Localise(Random::Pick(tipsLocalizId));
  nextScene = targetSceneName;
  _targetLoadingTime = loadingTime;
  _loadValue = 0;
  sliderLoading->max = loadingTime + kReadingShare;
  sliderLoading->SetValue(0);
  _process = true;
  ShutDownOldScene();
  object().Show();
}

// While the hero can still be asked how he stands. A slot loaded just now has taken the game's place already.
void LoadingPanel::KeepWayBack() {
  const Ref<LoadGameModule> loader = LoadGameModule::Instance();
  const std::string& scene = Scenes::Get().activeName();
  if (!loader || !Scenes::Get().Exists(scene)) return;
  std::optional<SaveFiles> game = loader->TakeGameGivenUp();
  if (!game) game = loader->Get<SaveGameModule>()->CurrentGame();
  if (game) _wayBack = std::make_shared<const WayBack>(scene, std::move(*game));
}

// The stores already belong to what comes next: no monster, key or timer of the old scene may reach them.
void LoadingPanel::ShutDownOldScene() {
  if (const Ref<Player> hero = Player::Instance()) hero->object().Hide();
  if (const Ref<LevelEngine> level = LevelEngine::Instance()) level->object().Hide();
  for (Object& sibling : object().parent()->children()) sibling.Hide();
  if (const Ref<GameUI> hud = object().GetInParents<GameUI>()) hud->SetEnabled(false);
}

void LoadingPanel::OnFrame() {
  if (!_process) return;
  Time::SetScale(0);  // Every frame, since an advert that closes lets time run again.
  if (_loadValue < _targetLoadingTime) {
    _loadValue += kBarSpeed * Time::RealDelta();
  } else {
    _loadValue = _targetLoadingTime;
    _process = false;
    LoadScenePROCESS();
  }
  sliderLoading->SetValue(_loadValue);
}

// The last unit of the bar fills as the scene is read; a read scene waits for its activation.
Routine LoadingPanel::LoadScenePROCESS() {
  Scenes& scenes = Scenes::Get();
  scenes.LoadInBackground(nextScene);
  for (;;) {
    co_await NextFrame();
    const float progress = scenes.Progress();
    sliderLoading->SetValue(_loadValue +
                            kReadingShare * std::clamp(progress / Scenes::kReadShare, 0.0f, 1.0f));
    if (progress >= Scenes::kReadShare) break;
  }
  scenes.Activate();
  co_await NextFrame();  // The new scene has taken this one's place, unless it could not be made.

  FailedLoadNotice::Show(nextScene, scenes.failure(), object());
  const std::vector<std::string> ways = WaysBack();
  for (const std::string& scene : ways) {
    if (!GetReadyFor(scene)) continue;
    scenes.Load(scene);
    co_await NextFrame();
    FailedLoadNotice::Show(scene, scenes.failure(), object());
  }
  // Nowhere is left to go; the notices come up over what remains.
  Time::SetScale(1);
  object().Hide();
}

std::vector<std::string> LoadingPanel::WaysBack() const {
  std::vector<std::string> ways;
  if (_wayBack) ways.push_back(_wayBack->scene);
  if (nextScene != kMenuScene) ways.emplace_back(kMenuScene);
  return ways;
}

bool LoadingPanel::GetReadyFor(const std::string& scene) const {
  if (scene == kMenuScene) {
    if (const Ref<Provider> stores = Provider::Instance())
      stores->object().Destroy();  // The menu brings its own.
    return true;
  }
  if (!Provider::Instance())  // They went as the menu was asked for.
    Instantiate(Content::Get().Template("state/Provider")).Get<LoadGameModule>()->LoadAchievements();
  return LoadGameModule::Instance()->LoadGame(_wayBack->game);
}

}  // namespace vt
