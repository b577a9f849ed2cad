#pragma once

#include "game/world/interact/interact_object.h"
#include "runtime/core/color.h"
#include "runtime/render/sprite.h"

namespace vt {

/// A volume that moves the story on when the hero enters it, or presses the button inside it.
/// Its first child shows it in the editor, and holds the marker of its type as its own first child.
class GameTrigger : public InteractObject {
public:
  enum class Type { Custom, ChangeAmbience, SwitchLayer, ShowAd, StartDialogue, PlaySound, Secret };

  static constexpr int kMusic = 0;                 ///< Any other `audioType` is a sound.
  static constexpr int kPlay = 0, kStopMusic = 2;  ///< Any other `audioAction` does nothing.

  static void Describe(Schema<GameTrigger>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void SetUsed() override;

  /// Gives the editor's marker a picture, at its natural size however the volume is stretched.
  void ShowMarker(Sprite icon, Color tint);

  Type type = Type::Custom;
  bool onlyOnce = true;
  bool needActivate = false;  ///< Waits for the interact button.

  std::string eventName;
  std::string paramName;
  std::string targetAmbienceIdent;
  bool activateFlashlight = false;
  std::string layerName;
  bool layerShow = false;
  std::string dialogueIdent;
  int dialogueBranch = 0;
  std::string targetAudioClipIdent;
  int audioType = kMusic;
  int audioAction = kPlay;

  Sprite ambienceIcon, layersIcon, dialogueIcon, secretIcon;

private:
  void OnStart() override;
  void OnHeroEnter() override;
  void OnHeroExit() override;

  void Act();
  void ChangeAudio() const;
};

}  // namespace vt
