// The way into the scene at the wall, and the two ways out of it.

#include "game/interface/hud/game_ui.h"
#include "game/interface/tutorial/tutorial_ui.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/kit/analytics/game_facts.h"
#include "game/state/audio_engine.h"
#include "game/story/floor1/floor1.h"
#include "game/story/floor1/qte_wall.h"
#include "game/story/floor1/qte_wall_ui.h"
#include "game/world/behaviours/fade_black.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/animation/clip_player.h"
#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kFadeSpeed = 2;
constexpr float kIntroFadeDelay = 0.2f;
constexpr float kEndingFadeDelay = 0.35f;
// Has to cover the longer delay of 0.35 seconds and the fade itself, which leaves the fade 0.65.
// The scene is swapped as soon as this is over, and a shorter wait would let the swap be seen.
constexpr float kTimeToBlack = 1;
constexpr float kHudDelayAfterVictory = 0.3f;
constexpr float kHudDelayAfterDefeat = 0.2f;
// Added to the delay before the HUD, so after a victory the talk starts 0.4 seconds after the
// picture begins to return.
constexpr float kTimeToSpeak = 0.1f;
constexpr float kMusicVolume = 0.5f;

Ref<QteWall> FindWall() {
  for (const Ref<InteractObject> candidate : LevelEngine::Instance()->levelInteracts) {
    // The list may hold empty references, which are passed over. A floor without the wall stops at
    // Fail instead of handing on a null.
    if (candidate && candidate->object().name == "QTE_WALL") return candidate->Get<QteWall>();
  }
  Fail("the floor has no \"QTE_WALL\"");
}

void ReportResult(bool won) {
  CollectAnalytics::Parameters facts{{"result", std::string(won ? "victory" : "lose")},
                                     {"difficult", GameFacts::Difficulty().second}};
  // The time on the level is reported for a defeat alone.
  if (!won) facts.emplace_back("game_time", GameFacts::LevelTime().second);
  CollectAnalytics::LogEvent("qte_wall_result", facts, true, CollectAnalytics::CollectType::Once);
}

}  // namespace

void Floor1::StartEnemyWallQte() {
  // Looked up before the test, because the wall itself knows whether its scene has been used.
  qteWall = FindWall();
  if (_wallScene != WallScene::Idle || qteWall->alreadyUsed()) return;
  // Set before the intro starts, so that a second request during the fade is turned away.
  _wallScene = WallScene::Playing;
  PlayWallIntro();
}

Routine Floor1::PlayWallIntro() {
  GameUI::Instance()->HideUI(false);
  PlayerMovementController::Instance()->LockMovement();
  GameUI::Instance()->fadeBlack->InBlack(kFadeSpeed, true, kIntroFadeDelay);
  AudioEngine& audio = *AudioEngine::Instance();
  audio.PlayMusic(audio.musicBD->GetClip("QteWall"), true, false, kMusicVolume);
  co_await Seconds(kTimeToBlack);

  // Swapped while the screen is black. The routine ends soon after, and the state stays Playing
  // until an ending is asked for.
  ShowWallScene(true);
  GameUI::Instance()->fadeBlack->FromBlack(kFadeSpeed, true, 0);
  qteWall->Get<ClipPlayer>()->Play();
}

Routine Floor1::EndWallScene(bool won) {
  // Turns away an ending asked for before the scene has started, or after the other ending has
  // begun.
  if (_wallScene != WallScene::Playing) co_return;
  _wallScene = WallScene::Ending;
  GameUI::Instance()->fadeBlack->InBlack(kFadeSpeed, true, kEndingFadeDelay);
  co_await Seconds(kTimeToBlack);

  ShowWallScene(false);
  // ShowWallScene has just made the hero's object active again, so he can now be unlocked and put
  // where the wall wants him.
  PlayerMovementController::Instance()->UnLockMovement();
  PlayerMovementController::Instance()->TeleportAt(*qteWall->player);
  qteWall->SetUsed();
  // After a defeat the enemy is left for the hero to fight in the ordinary way.
  if (!won) qteWall->ShowEnemyForBattle();
  AudioEngine::Instance()->StopMusic(false);
  GameUI::Instance()->fadeBlack->FromBlack(kFadeSpeed, false, 0);
  co_await Seconds(won ? kHudDelayAfterVictory : kHudDelayAfterDefeat);

  GameUI::Instance()->ShowUI(false);
  if (won) {
    co_await Seconds(kTimeToSpeak);
    StartHubDialogue("after_qte_wall", 0);
  }
  ReportResult(won);
  // By now SetUsed has marked the wall, and that mark, not this state, keeps the scene from
  // starting again.
  _wallScene = WallScene::Idle;
}

// Swaps hero, camera, panel and roof together, so that the two directions stay exact opposites.
// Anything added for one must be undone in the other.
void Floor1::ShowWallScene(bool shown) {
  PlayerMovementController::Instance()->object().SetActive(!shown);
  qteWall->specialCamera->SetEnabled(shown);
  TutorialUI::Instance()->qteWallUI->object().SetActive(shown);
  if (shown) {
    GameCamera::Instance()->DisableCamera();
    LevelEngine::Instance()->ShowRoof();
  } else {
    GameCamera::Instance()->EnableCamera();
    LevelEngine::Instance()->HideRoof();
  }
}

}  // namespace vt
