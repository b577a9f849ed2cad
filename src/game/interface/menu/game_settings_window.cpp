/*
 * Lets the player change language, volumes, frame rate, picture quality and display options.
 * UpdateWindow reads the stored preferences into the controls, and each control's setter stores
 * the new value and, where it can, applies it at once. The flag inGameProcessWindow tells whether
 * a game is running behind the window: only then is time stopped, and only then do the setters
 * reach for GameUI and GameCamera. With the flag off, those choices are just stored.
 */
#include "game/interface/menu/game_settings_window.h"

#include <algorithm>

#include "game/interface/hud/game_ui.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/kit/widgets/content_selector.h"
#include "game/state/audio_engine.h"
#include "game/state/common.h"
#include "game/world/cameras/camera_wall_detector.h"
#include "game/world/cameras/game_camera.h"
#include "runtime/animation/animator.h"
#include "runtime/audio/audio.h"
#include "runtime/core/lists.h"
#include "runtime/device/preferences.h"
#include "runtime/device/screen.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

struct LanguageCode {
  std::string_view code;
  Language language;
};

// SelectLanguage looks up these codes exactly as written, so the callers that pass a code must use
// the same spelling.
constexpr LanguageCode kLanguages[] = {{"rus", Language::Russian}, {"eng", Language::English},
                                       {"ger", Language::German},  {"fre", Language::French},
                                       {"spa", Language::Spanish}, {"por", Language::Portuguese},
                                       {"tur", Language::Turkish}, {"zho_simp", Language::Chinese},
                                       {"kor", Language::Korean},  {"jpn", Language::Japanese}};

// The position in this list is the selector's step, so its order has to match the elements of
// selectorFps.
constexpr std::array kFrameRates{30, 60};
// The first step of the quality selector stands for this value, and each further step adds one
// tenth.
constexpr int kLowestRenderScale = 6;  // In tenths.
constexpr int kOnTheRight = 2;

// The player's saved choices are found by these keys, so changing one makes the game fall back to
// the default for that setting.
constexpr std::string_view kMusicKey = "music_volume", kSoundKey = "sound_volume", kVoiceKey = "voice_volume";
constexpr std::string_view kFrameRateKey = "GAME_FPS", kRenderScaleKey = "MobileResolution";
constexpr std::string_view kWeaponPanelKey = "weapon_switcher_position",
                           kMiniButtonKey = "mini_attack_button";
// The key for walls is taken from CameraWallDetector, so that both sides use the same entry.
constexpr std::string_view kWallsKey = CameraWallDetector::kSetting, kHitFxKey = "ui_hit_fx";

// Applies the level and stores it in one step, so the sound heard and the saved value agree. The
// sliders' values are used directly as decibels, without conversion.
void SetVolume(SoundGroup group, std::string_view key, float decibels) {
  Audio::Get().SetGroupDecibels(group, decibels);
  Preferences::SetFloat(key, decibels);
}

}  // namespace

void GameSettingsWindow::Describe(Schema<GameSettingsWindow>& schema) {
  using Self = GameSettingsWindow;
  schema.Field<&Self::inGameProcessWindow>("inGameProcessWindow");
  schema.Field<&Self::languageButton>("languageButton").Field<&Self::languageSelector>("languageSelector");
  schema.Field<&Self::sliderMusic>("sliderMusic").Method<&Self::SetMusicVolume>("SetMusicVolume");
  schema.Field<&Self::sliderSound>("sliderSound").Method<&Self::SetSoundVolume>("SetSoundVolume");
  schema.Field<&Self::sliderVoice>("sliderVoice").Method<&Self::SetVoiceVolume>("SetVoiceVolume");
  schema.Field<&Self::selectorFps>("selectorFps").Method<&Self::SetFps>("SetFps");
  schema.Field<&Self::selectorRenderQuality>("selectorRenderQuality");
  schema.Field<&Self::selectorWeaponSwitchPanel>("selectorWeaponSwitchPanel");
  schema.Field<&Self::selectorMiniAttackButton>("selectorMiniAttackButton");
  schema.Field<&Self::selectorTrasparentWall>("selectorTrasparentWall");
  schema.Field<&Self::selectorUiHitFx>("selectorUiHitFx").Method<&Self::SetUiHitFx>("SetUiHitFx");
  schema.Method<&Self::SetRenderQuality>("SetRenderQuality")
      .Method<&Self::SetTransparentWall>("SetTransparentWall");
  schema.Method<&Self::SetWeaponSwitchPanel>("SetWeaponSwitchPanel");
  schema.Method<&Self::SetMiniAttackButton>("SetMiniAttackButton");
  schema.Method<&Self::ShowWindow>("ShowWindow").Method<&Self::HideWindow>("HideWindow");
  schema.Method<&Self::ShowLanguageSelector>("ShowLanguageSelector")
      .Method<&Self::SelectLanguage>("SelectLanguage");
}

void GameSettingsWindow::ShowWindow() {
  UpdateWindow();
  object().Show();
  Get<Animator>()->SetTrigger("ShowGameSettingsWindow");
  // The matching reset is in HideWindow, so closing the window by another way would leave the game
  // standing still.
  if (inGameProcessWindow) Time::SetScale(0);
}

void GameSettingsWindow::UpdateWindow() {
  languageButton->Child(0).Get<Text>()->text = QOLTLocalizator::Instance()->GetCurrentLanguageName();
  // Set silently, so that filling in the sliders does not count as the player moving them and call
  // the volume setters.
  sliderMusic->SetValueSilently(Preferences::GetFloat(kMusicKey));
  sliderSound->SetValueSilently(Preferences::GetFloat(kSoundKey));
  sliderVoice->SetValueSilently(Preferences::GetFloat(kVoiceKey));

  // The selector needs a position, not a rate: a stored 60 becomes element 1, and with nothing
  // stored the 30 at the front gives element 0. A rate that is not in the list leaves the selector
  // as it was.
  const auto rate = std::ranges::find(kFrameRates, Preferences::GetInt(kFrameRateKey, kFrameRates[0]));
  if (rate != kFrameRates.end()) selectorFps->SetActiveElement(static_cast<int>(rate - kFrameRates.begin()));
  // This reverses the sum in SetRenderQuality: a stored 8 selects element 2. A negative stored
  // value is first raised to 0.
  selectorRenderQuality->SetActiveElement(std::max(Preferences::GetInt(kRenderScaleKey), 0) -
                                          kLowestRenderScale);
  selectorWeaponSwitchPanel->SetActiveElement(Preferences::GetInt(kWeaponPanelKey, kOnTheRight));
  // This and the next two default to 1, which their setters treat as on, because they test for any
  // step other than 0.
  selectorMiniAttackButton->SetActiveElement(Preferences::GetInt(kMiniButtonKey, 1));
  selectorTrasparentWall->SetActiveElement(Preferences::GetInt(kWallsKey, 1));
  selectorUiHitFx->SetActiveElement(Preferences::GetInt(kHitFxKey, 1));
}

void GameSettingsWindow::HideWindow() {
  object().Hide();
  if (inGameProcessWindow) Time::SetScale(1);
  AudioEngine::Instance()->PlaySound("Click5");
}

void GameSettingsWindow::ShowLanguageSelector() { languageSelector->Show(); }

void GameSettingsWindow::SelectLanguage(std::string_view language) {
  // An unknown code leaves the language unchanged, but the selector still closes.
  if (const LanguageCode* known = FindBy(kLanguages, &LanguageCode::code, language)) {
    QOLTLocalizator::Instance()->SetGameLanguage(known->language);
  }
  // Refreshed after the change, so the language button shows the new name.
  UpdateWindow();
  languageSelector->Hide();
}

void GameSettingsWindow::SetMusicVolume(float value) { SetVolume(SoundGroup::Music, kMusicKey, value); }

void GameSettingsWindow::SetSoundVolume(float value) { SetVolume(SoundGroup::Sound, kSoundKey, value); }

void GameSettingsWindow::SetVoiceVolume(float value) { SetVolume(SoundGroup::Voice, kVoiceKey, value); }

void GameSettingsWindow::SetFps(int step) {
  // The step is checked before it is used as an index, so a value outside the list neither changes
  // nor stores anything.
  if (step < 0 || step >= std::ssize(kFrameRates)) return;
  Preferences::SetInt(kFrameRateKey, kFrameRates[step]);
  Screen::Get().targetFrameRate = kFrameRates[step];
}

void GameSettingsWindow::SetRenderQuality(int step) {
  // Step 0 gives 6 and step 4 gives 10; the sum is stored, not the step.
  Common::Instance()->SetMobileResolution(step + kLowestRenderScale);
  Preferences::SetInt(kRenderScaleKey, step + kLowestRenderScale);
}

void GameSettingsWindow::SetWeaponSwitchPanel(int step) {
  Preferences::SetInt(kWeaponPanelKey, step);
  if (inGameProcessWindow) GameUI::Instance()->SetWeaponSwitcherPosition(step);
}

void GameSettingsWindow::SetMiniAttackButton(int step) {
  Preferences::SetInt(kMiniButtonKey, step);
  // Step 0 hides the button and any other shows it.
  if (inGameProcessWindow) GameUI::Instance()->attackButtonMini->SetActive(step != 0);
}

void GameSettingsWindow::SetTransparentWall(int step) {
  Preferences::SetInt(kWallsKey, step);
  if (!inGameProcessWindow) return;
  const GameCamera& camera = *GameCamera::Instance();
  // The detector works only while the camera is of the Free type. With another type the choice is
  // still stored, but the detector is switched off here.
  camera.wallDetector().SetWork(step != 0 && camera.type == GameCamera::Type::Free);
}

void GameSettingsWindow::SetUiHitFx(int step) {
  Preferences::SetInt(kHitFxKey, step);
  if (inGameProcessWindow) GameUI::Instance()->enableHitFx = step != 0;
}

}  // namespace vt
