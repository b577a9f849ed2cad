/*
 * Runs a floor from its creation into play. Creation fills the registries through PrepareFloor,
 * start restores the saved state and lifts the black screen, and each frame moves a running
 * ambience fade along. Layer switching and the search by id both walk `levelObjects`, so they
 * depend on that preparation, which OnCreate skips for an editor level. ChangeLevelAmbience sets
 * the two ends of a fade, and OnFrame alone moves the light between them.
 */
#include "game/world/floor/level_engine.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/hud/quests_panel.h"
#include "game/state/quests_bd.h"
#include "game/state/saves/load_game_module.h"
#include "game/world/behaviours/fade_black.h"
#include "game/world/floor/floor_preparation.h"
#include "game/world/floor/game_object_layer.h"
#include "game/world/interact/game_trigger.h"
#include "game/world/player/player.h"
#include "runtime/core/lists.h"
#include "runtime/physics/collider.h"
#include "runtime/render/render_scene.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scenes.h"

namespace vt {
namespace {

constexpr float kFadeInSpeed = 0.4f;
constexpr float kFadeInDelay = 0.5f;
constexpr float kLevelRestoreDelay = 0.04f;
constexpr float kHeroRestoreDelay = 0.03f;  // After the floor.
constexpr float kAmbienceFadeSeconds = 2;

}  // namespace

void LevelEngine::Describe(Schema<LevelEngine>& schema) {
  using Hub = LevelEngine;
  schema.Field<&Hub::isEditorLevel>("isEditorLevel").Field<&Hub::gameUI>("gameUI");
  schema.Field<&Hub::enemiesParent>("enemiesParent").Field<&Hub::interactParent>("interactParent");
  schema.Field<&Hub::itemsParent>("itemsParent").Field<&Hub::itemsFromChestsParent>("itemsFromChestsParent");
  schema.Field<&Hub::dialoguesParent>("dialoguesParent").Field<&Hub::arenasParent>("arenasParent");
  schema.Field<&Hub::specialParent>("specialParent").Field<&Hub::fogOfWarParent>("fogOfWarParent");
  schema.Method<&Hub::GetSecretsFoundCount>("GetSecretsFoundCount");
  schema.Field<&Hub::arenaBattleProcess>("arenaBattleProcess").Field<&Hub::enemiesCount>("enemiesCount");
  schema.Field<&Hub::currAmbienceColorIdent>("currAmbienceColorIdent");
  schema.Method<&Hub::ShowRoof>("ShowRoof").Method<&Hub::HideRoof>("HideRoof");
  schema.Method<&Hub::SwitchLevelLayer>("SwitchLevelLayer")
      .Method<&Hub::ChangeLevelAmbience>("ChangeLevelAmbience");
}

void LevelEngine::SendEvent(std::string_view name, std::string_view parameter) {
  if (name.empty()) return;
  // A missing parameter goes out as a default Value, not as an empty string.
  Instance()->object().Send(name, parameter.empty() ? Value{} : std::string(parameter));
}

void LevelEngine::SwitchLevelLayer(std::string_view layerName, bool show) {
  LevelLayer* layer = FindBy(levelLayers, &LevelLayer::layerName, layerName);
  if (!layer) return;
  layer->show = show;
  for (const Ref<GameObjectLayer> placed : levelObjects) {
    // An entry of the registry can be an empty reference, so it is tested before use.
    if (placed && placed->currentLayer == layerName && !placed->dontShow) placed->object().SetActive(show);
  }
}

void LevelEngine::ChangeLevelAmbience(std::string_view ident, bool instantly) {
  const LevelAmbienceColor* entry = FindBy(ambienceColors, &LevelAmbienceColor::colorIdent, ident);
  if (!entry) return;
  // `ident` may be a view of this very string, as when FloorBuilder passes it in, so it must not
  // be read after this assignment.
  currAmbienceColorIdent = entry->colorIdent;
  // A fade starts from the light as it is now, so one that begins in the middle of another goes on
  // without a jump.
  _fromAmbienceColor = RenderScene::Get().ambient;
  _targetAmbienceColor = entry->color;
  if (instantly) {
    RenderScene::Get().ambient = _targetAmbienceColor;
  } else {
    _switchAmbienceProcess = true;
    _switchAmbienceProcessValue = 0;
  }
}

void LevelEngine::ShowRoof() { At("ROOF").Show(); }

void LevelEngine::HideRoof() { At("ROOF").Hide(); }

int LevelEngine::GetSecretsFoundCount() const {
  int found = 0;
  for (const Object& child : interactParent->children()) {
    const Ref<GameTrigger> trigger = child.Get<GameTrigger>();
    // Only direct children of the interact group are counted, and only secrets that have been
    // used.
    if (trigger && trigger->type == GameTrigger::Type::Secret && trigger->alreadyUsed()) ++found;
  }
  return found;
}

Ref<Object> LevelEngine::FindObject(int objectId) const {
  for (const Ref<GameObjectLayer> placed : levelObjects) {
    if (placed && placed->objectId == objectId) return placed->object();
  }
  return {};
}

void LevelEngine::OnCreate() {
  if (!isEditorLevel) PrepareFloor(*this);
}

void LevelEngine::OnStart() {
  if (isEditorLevel) return;
  // The waits are inside the routine, so the lines below do not wait for the restore. Its delays
  // add up to 0.04 + 0.03 = 0.07 seconds, well within the 0.5 second delay given to the fade from
  // black.
  RestoreSavedState();
  gameUI->fadeBlack->FromBlack(kFadeInSpeed, false, kFadeInDelay);
  for (const LevelQuest& quest : QuestsBD::Instance()->bd) {
    if (quest.IsUnderWay()) gameUI->questsPanel->ShowQuestInformer(quest, false);
  }
}

// By then every object of the floor has started, and cannot undo what is restored.
Routine LevelEngine::RestoreSavedState() {
  // On a floor that he has been to, the hero must not touch what lies at the arrival point a second time.
  const Ref<CapsuleCollider> heroBody = Player::Instance()->Get<CapsuleCollider>();
  const bool returning = LoadGameModule::Instance()->HasSaveFileForTargetLevel(Scenes::Get().activeName());
  if (returning) heroBody->SetEnabled(false);

  co_await Seconds(kLevelRestoreDelay);
  LoadGameModule::Instance()->LoadLevel();
  co_await Seconds(kHeroRestoreDelay);
  LoadGameModule::Instance()->LoadPlayer();
  // `returning` was settled before the waits, so the body is switched on again exactly when it was
  // switched off above, and only after the hero has been loaded.
  if (returning) heroBody->SetEnabled(true);
}

void LevelEngine::OnFrame() {
  if (!_switchAmbienceProcess) return;
  // The value runs from 0 to 1 over two seconds: a frame of 0.1 seconds adds 0.05, so the fade
  // takes about 20 such frames. The frame that reaches 1 drops the flag and sets the exact target,
  // so the light cannot overshoot.
  _switchAmbienceProcessValue += Time::Delta() / kAmbienceFadeSeconds;
  _switchAmbienceProcess = _switchAmbienceProcessValue < 1;
  RenderScene::Get().ambient =
      _switchAmbienceProcess ? Lerp(_fromAmbienceColor, _targetAmbienceColor, _switchAmbienceProcessValue)
                             : _targetAmbienceColor;
}

}  // namespace vt
