/*
 * Carries out one story action, chosen by type, when the hero enters a volume or presses the
 * interact button in it. OnHeroEnter picks between these two ways by needActivate, and both end in
 * OnInteract, which calls Act and then, for a onlyOnce trigger, SetUsed. In the editor the trigger
 * does none of this by itself in OnStart, but dresses its marker with the icon of its type.
 */
#include "game/world/interact/game_trigger.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/hud/notification_informer.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/achievements_bd.h"
#include "game/state/audio_clips.h"
#include "game/state/audio_engine.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/player.h"
#include "runtime/physics/collider.h"
#include "runtime/render/sprite_view.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr int kSecretFoundText = 147;
constexpr Color kSecretTint{0, 1, 1, 1};

void CelebrateSecret() {
  NotificationInformer::Instance()->ShowInfo(Localise(kSecretFoundText),
                                             NotificationInformer::ColorType::RegularBlue);
  for (const char* ident : {"secret_5", "secret_end"})
    AchievementsBD::Instance()->AddAchievementsProgress(ident, 1);
  AudioEngine::Instance()->PlaySound("Secret");
}

}  // namespace

void GameTrigger::Describe(Schema<GameTrigger>& schema) {
  using T = GameTrigger;
  schema.Base<InteractObject>().Field<&T::type>("type");
  schema.Field<&T::onlyOnce>("onlyOnce").Field<&T::needActivate>("needActivate");
  schema.Field<&T::eventName>("eventName").Field<&T::paramName>("paramName");
  schema.Field<&T::targetAmbienceIdent>("targetAmbienceIdent")
      .Field<&T::activateFlashlight>("activateFlashlight");
  schema.Field<&T::layerName>("layerName").Field<&T::layerShow>("layerShow");
  schema.Field<&T::dialogueIdent>("dialogueIdent").Field<&T::dialogueBranch>("dialogueBranch");
  schema.Field<&T::targetAudioClipIdent>("targetAudioClipIdent");
  schema.Field<&T::audioType>("audioType").Field<&T::audioAction>("audioAction");
  schema.Field<&T::ambienceIcon>("ambienceIcon").Field<&T::layersIcon>("layersIcon");
  schema.Field<&T::dialogueIcon>("dialogueIcon").Field<&T::secretIcon>("secretIcon");
}

void GameTrigger::PrepareObject() {
  // Each secret adds itself to the floor's total here, so it must sit somewhere below the
  // LevelEngine in the scene.
  if (type == Type::Secret) ++object().GetInParents<LevelEngine>()->secretsCount;
  object().Child(0).Hide();
}

void GameTrigger::OnStart() {
  if (!LevelEngine::InEditor()) return;
  const SpriteView& marker = object().Child(0).Child(0).At<SpriteView>(".");
  switch (type) {
    case Type::ChangeAmbience: return ShowMarker(ambienceIcon, kWhite);
    case Type::SwitchLayer: return ShowMarker(layersIcon, kWhite);
    case Type::StartDialogue: return ShowMarker(dialogueIcon, kWhite);
    case Type::Secret: return ShowMarker(secretIcon, kSecretTint);
    // The other types get their own sprite and colour back, so that for them ShowMarker only
    // corrects the scale.
    default: return ShowMarker(marker.sprite, marker.color);
  }
}

// The marker's scale is the inverse of its holder's: a holder scale of 4, 2, 0 gives 0.25, 0.5,
// 1000, the last from the lower limit of 0.001.
void GameTrigger::ShowMarker(Sprite icon, Color tint) {
  Object& holder = object().Child(0);
  Object& marker = holder.Child(0);
  marker.Get<SpriteView>()->sprite = icon;
  marker.Get<SpriteView>()->color = tint;
  // A volume that has been flattened to nothing must not give an infinite scale.
  marker.SetLocalScale(1.0f / glm::max(holder.scale(), 0.001f));
}

// The base class checks _alreadyUsed before offering its button. Acting at once goes round that
// check, so it is repeated here.
void GameTrigger::OnHeroEnter() {
  if (needActivate)
    InteractObject::OnHeroEnter();
  else if (!_alreadyUsed)
    OnInteract();
}

void GameTrigger::OnHeroExit() {
  // Without needActivate this trigger offered no button, so it must not hide one that may belong
  // to another object.
  if (needActivate) InteractObject::OnHeroExit();
}

void GameTrigger::OnInteract() {
  Act();
  if (onlyOnce) SetUsed();
}

// Only marks the trigger and turns its collider off. The action stays in Act, because restoring a
// save calls this too and must not play the story step again.
void GameTrigger::SetUsed() {
  InteractObject::SetUsed();
  Get<BoxCollider>()->SetEnabled(false);
}

void GameTrigger::Act() {
  LevelEngine& level = *LevelEngine::Instance();
  switch (type) {
    case Type::Custom:
      // Even without a name, so that the log gives away a trigger that was never set up.
      return level.object().Send(eventName, paramName.empty() ? Value{} : paramName);
    case Type::ChangeAmbience:
      level.ChangeLevelAmbience(targetAmbienceIdent, false);
      return Player::Instance()->SwitchFlashlight(activateFlashlight);
    case Type::SwitchLayer: return level.SwitchLevelLayer(layerName, layerShow);
    case Type::StartDialogue:
      return GameUI::Instance()->dialogueParser->StartDialogue(dialogueIdent, dialogueBranch);
    case Type::PlaySound: return ChangeAudio();
    case Type::Secret: return CelebrateSecret();
    case Type::ShowAd: return;
  }
}

void GameTrigger::ChangeAudio() const {
  AudioEngine& audio = *AudioEngine::Instance();
  // Stopping music ignores audioType. The next line then returns, since kStopMusic is not kPlay.
  if (audioAction == kStopMusic) audio.StopMusic(false);
  if (audioAction != kPlay) return;

  if (audioType == kMusic)
    audio.PlayMusic(audio.musicBD->GetClip(targetAudioClipIdent), false, true, 1);
  else
    audio.PlaySound(targetAudioClipIdent);
}

}  // namespace vt
