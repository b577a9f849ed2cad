/*
 * Brings back the device settings at the start and offers helpers for chance, placement and child
 * objects. OnCreate must run before LoadGameSettings, which reads the first-launch screen size;
 * OnStart makes sure of a frame rate and then starts that routine. For several settings, a stored
 * 0 or -1 means not chosen yet, and a default is then picked and stored.
 */
#include "game/state/common.h"

#include <algorithm>

#include "runtime/audio/audio.h"
#include "runtime/device/device.h"
#include "runtime/device/preferences.h"
#include "runtime/device/screen.h"
#include "runtime/input/input.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr int kDefaultFrameRate = 30;
constexpr float kWideAspect = 1.5f;
constexpr int kManyProcessors = 8;

// Render scales, in tenths.
constexpr int kLowScale = 6;
constexpr int kHighScale = 8;
constexpr int kFullScale = 10;

}  // namespace

void Common::Describe(Schema<Common>& schema) {
  schema.Field<&Common::controllerType>("controllerType").Field<&Common::expToLevel>("expToLevel");
  schema.Field<&Common::hitBloodFX>("hitBloodFX").Field<&Common::soulDeathFX>("soulDeathFX");
  schema.Field<&Common::agressionEnemyMapElementColor>("agressionEnemyMapElementColor");
  schema.Field<&Common::hitImpacts>("hitImpacts");
}

bool Common::IsSuccesfull(float value) { return Random::Range(0, 100) <= value; }

Vec3 Common::GetRadiusPosition(Vec3 targetPosition, float radius) {
  const float angle = Random::Range(0, 2 * kPi);
  // The height stays that of the target. The point lies on the circle itself, not inside it: angle
  // 0 gives an offset of the full radius along z.
  return targetPosition + Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
}

void Common::RemoveAllChildsInParent(Object& parent) {
  // Counts anew each time and takes the last child, because detaching shortens the list.
  while (parent.childCount() > 0) {
    Object& child = parent.Child(parent.childCount() - 1);
    child.Hide();  // Or leaving a hidden parent would wake it for its last frame.
    // Destroying alone would not empty the parent at once, and this loop waits for the count to
    // reach zero.
    child.SetParent(nullptr);
    child.Destroy();
  }
}

void Common::DisableAllChildsInParent(Object& parent) {
  for (Object& child : parent.children()) child.Hide();
}

void Common::SetMobileResolution(int value) {
  // Held between 6 and 10 tenths: 8 gives 0.8, 3 gives 0.6 and 12 gives 1.
  Screen::Get().renderScale = static_cast<float>(std::clamp(value, kLowScale, kFullScale)) / kFullScale;
}

int Common::GetExpToLevel(int currLevel) const {
  // With 5 entries, level 9 reads index 4. An empty table or a negative level makes `at` throw.
  return expToLevel.at(std::min<ptrdiff_t>(currLevel, std::ssize(expToLevel) - 1));
}

void Common::OnCreate() {
  if (Preferences::GetInt("StartResolutionX") == 0) {
    Preferences::SetInt("StartResolutionX", Screen::Get().size.x);
    Preferences::SetInt("StartResolutionY", Screen::Get().size.y);
  }
  startMobileResolution = {Preferences::GetInt("StartResolutionX"), Preferences::GetInt("StartResolutionY")};
}

void Common::OnStart() {
  // Must come before the routine below, which reads the rate without a default.
  if (Preferences::GetInt("GAME_FPS") == 0) Preferences::SetInt("GAME_FPS", kDefaultFrameRate);
  LoadGameSettings();
}

void Common::OnFrame() {
  for (const Key key : {Key::W, Key::A, Key::S, Key::D}) {
    if (Input::Pressed(key)) controllerType = ControllerType::Keyboard;
  }
}

Routine Common::LoadGameSettings() {
  if (Preferences::GetInt("settings_screen_aspect_ratio", -1) == -1) {
    const Vec2 native = startMobileResolution;
    // Stores 1 for a wide screen, else 0. 1920 by 1080 is wide, as 1080 * 1.5 is 1620; 1024 by 768
    // is not, as it would need 1152.
    Preferences::SetInt("settings_screen_aspect_ratio", native.x >= native.y * kWideAspect);
  }
  co_await Seconds(0.5f);

  Screen::Get().targetFrameRate = Preferences::GetInt("GAME_FPS");
  Screen::Get().neverSleep = true;

  // The stored numbers are passed on as decibels, so whatever writes these keys must store
  // decibels too.
  Audio::Get().SetGroupDecibels(SoundGroup::Music, Preferences::GetFloat("music_volume"));
  Audio::Get().SetGroupDecibels(SoundGroup::Sound, Preferences::GetFloat("sound_volume"));
  Audio::Get().SetGroupDecibels(SoundGroup::Voice, Preferences::GetFloat("voice_volume"));

  // Without a stored choice, fewer than 8 processors give 6 tenths and 8 or more give 8 tenths.
  if (Preferences::GetInt("MobileResolution") == 0) {
    Preferences::SetInt("MobileResolution",
                        Device::ProcessorCount() < kManyProcessors ? kLowScale : kHighScale);
  }
  SetMobileResolution(Preferences::GetInt("MobileResolution"));
}

}  // namespace vt
