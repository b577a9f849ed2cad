#pragma once

#include <string_view>

#include "runtime/scene/component.h"

namespace vt {

class ContentSelector;
class Slider;

/// Language, volumes, picture and interface options. Each choice is stored and applied as it is made.
class GameSettingsWindow : public Component {
public:
  static void Describe(Schema<GameSettingsWindow>& schema);

  void ShowWindow();
  void UpdateWindow();
  void HideWindow();

  void ShowLanguageSelector();
  /// By a code such as "rus" or "zho_simp"; an unknown one only closes the list.
  void SelectLanguage(std::string_view language);

  // In decibels
  void SetMusicVolume(float value);
  void SetSoundVolume(float value);
  void SetVoiceVolume(float value);

  // By the index of the selector's element
  void SetFps(int step);
  void SetRenderQuality(int step);
  void SetWeaponSwitchPanel(int step);
  void SetMiniAttackButton(int step);
  void SetTransparentWall(int step);
  void SetUiHitFx(int step);

  bool inGameProcessWindow = false;  ///< It pauses the game, and changes the running HUD and camera.
  Ref<Object> languageButton;        ///< Its first child names the current language.
  Ref<Object> languageSelector;
  Ref<Slider> sliderMusic, sliderSound, sliderVoice;
  Ref<ContentSelector> selectorFps, selectorRenderQuality;
  Ref<ContentSelector> selectorWeaponSwitchPanel, selectorMiniAttackButton;
  Ref<ContentSelector> selectorTrasparentWall, selectorUiHitFx;
};

}  // namespace vt
