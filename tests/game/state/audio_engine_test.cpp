/*
 * Plays music, sounds and voice lines through the audio engine and checks the state of its sources
 * as time passes. The fixture registers the game, spawns the engine and takes from it the music
 * source and one track. Music fades follow the time scale, while the players of the sound pool
 * become free even when the scale is 0. Pass moves time by seconds and Step by frames, and most
 * expected numbers follow from clip lengths and fade speed.
 */
#include "game/state/audio_engine.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "game/register.h"
#include "game/state/audio_sound_player.h"
#include "runtime/audio/sound_source.h"
#include "runtime/device/preferences.h"
#include "support/world_test.h"

namespace vt {
namespace {

class AudioEngineTest : public WorldTest {
protected:
  // The game has to be registered first, because the markup refers to the engine's template by
  // name.
  AudioEngine& SpawnEngine() {
    RegisterGame();
    Spawn(R"(<Object use="state/AudioEngine"/>)");
    return *AudioEngine::Instance();
  }

  // Members are initialised in the order they are declared, and the next two read from the engine,
  // so it must stay first.
  AudioEngine& engine = SpawnEngine();
  SoundSource& music = *engine.musicSource;
  const Sound track = engine.musicBD->GetClip("WhiteHope");
};

TEST_F(AudioEngineTest, MusicFadesInAndOutInGameTime) {
  // With the scale at 0 the track already plays, but its fade stands still at volume 0.
  Time::SetScale(0);
  engine.PlayMusic(track, false, true, 1);
  Pass(1);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.volume, 0);

  Time::SetScale(1);
  // One second brings the volume to half, so a whole fade takes about two. The next 1.1 seconds
  // carry it to 1.
  Pass(1);
  EXPECT_NEAR(music.volume, 0.5f, 0.02f);
  engine.PlayMusic(track, true, true, 0.1f);  // Playing already.
  Pass(1.1f);
  EXPECT_EQ(music.volume, 1);

  engine.PauseMusic(true);
  engine.StopMusic(true);  // A paused track cannot be stopped.
  engine.PauseMusic(false);
  engine.StopMusic(false);
  // The fade out takes two seconds as well: at 1.9 the track still plays, at 2.1 it has stopped
  // and the clip is let go.
  Pass(1.9f);
  EXPECT_TRUE(music.IsPlaying());
  Pass(0.2f);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FALSE(music.clip);
}

TEST_F(AudioEngineTest, TheTrackThatIsFadingOutComesBackWithoutRestarting) {
  const Sound twoSeconds = Sound::Parse("FanLoop");
  engine.PlayMusic(twoSeconds, true, false, 1);
  engine.StopMusic(false);
  Pass(0.8f);
  engine.PlayMusic(twoSeconds, false, false, 1);
  // The fade out loses half the volume in a second, so after 0.8 seconds 1 - 0.4 = 0.6 is left,
  // and the new fade begins there.
  EXPECT_NEAR(music.volume, 0.6f, 0.02f);
  Pass(1);
  EXPECT_EQ(music.volume, 1);
  // In all 0.8 + 1 + 0.3 = 2.1 seconds have passed, more than the clip's two, so it has ended. Had
  // it restarted at 0.8, it would be only 1.3 seconds in and still playing.
  Pass(0.3f);
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioEngineTest, AFullPoolDropsSoundsAndFreesItselfWhilePaused) {
  const Sound oneSecond = Sound::Parse("LaserLoop");
  Time::SetScale(0);
  engine.PlaySound(oneSecond);
  // One plain sound and spatial ones for the rest take the whole pool, so the click below finds no
  // player and may not push out any of them.
  for (size_t i = 1; i < engine.soundSourcesPool.size(); ++i) engine.PlaySound3D(oneSecond, {3, 0, 4}, true);
  engine.PlaySound("Click2");
  for (const auto& player : engine.soundSourcesPool) EXPECT_EQ(player->source->clip, oneSecond);
  EXPECT_EQ(engine.soundSourcesPool[1]->object().position(), Vec3(3, 0, 4));

  // At 60 steps a second the clip ends after about 60. After 62 steps no player is free yet, after
  // 64 the spatial player 1 is, and after 67 player 0 is and comes first again.
  Step(62);
  EXPECT_FALSE(engine.GetFreeSoundPlayer());
  Step(2);
  EXPECT_TRUE(engine.GetFreeSoundPlayer() == engine.soundSourcesPool[1]);
  Step(3);
  EXPECT_TRUE(engine.GetFreeSoundPlayer() == engine.soundSourcesPool[0]);

  // A player keeps nothing of its last sound.
  engine.PlaySound("Click2");
  // The first click takes player 0, so this one lands on player 1, whose last sound was spatial.
  engine.PlaySound("Click2");
  const SoundSource& reused = *engine.soundSourcesPool[1]->source;
  EXPECT_TRUE(reused.IsPlaying() && !reused.spatial && reused.pitch == 1);
}

TEST_F(AudioEngineTest, AnUnknownClipIsLoggedAndSilent) {
  // Clip names are case-sensitive: the clip is called "Click2".
  engine.PlaySound("click2");
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("no clip \"click2\""));
  EXPECT_TRUE(engine.GetFreeSoundPlayer() == engine.soundSourcesPool[0]);
}

TEST_F(AudioEngineTest, ArenaTracksTakeTurnsFromTheStoredIndex) {
  // There are three tracks, so 3 lies just past the last and -1 before the first. Both must begin
  // at Arena1 as 0 does, and after three calls the stored index is back at 0.
  for (const int stored : {0, 3, -1}) {
    Preferences::SetInt("target_arena_music", stored);
    for (const char* name : {"Arena1", "Arena2", "Arena3"}) {
      EXPECT_EQ(engine.GetMusicForArena().Name(), name);
      EXPECT_TRUE(engine.musicBD->GetClip(name)) << "a floor saved in a fight asks for it by name";
    }
    EXPECT_EQ(Preferences::GetInt("target_arena_music", -1), 0);
  }
}

TEST_F(AudioEngineTest, TheFirstVoiceLineToEndLiftsTheFilter) {
  // Two voice lines overlap. The second lasts one second, and its end lifts the low-pass filter
  // between 1.05 and 1.15 seconds, although the first is still playing.
  engine.PlayVoice(engine.voicesContent->At<AudioVoice>("BattleArenaStart").enClip);
  engine.PlayVoice(Sound::Parse("LaserLoop"));
  Pass(1.05f);
  EXPECT_TRUE(music.lowPass);
  Pass(0.1f);
  EXPECT_FALSE(music.lowPass);
  EXPECT_TRUE(engine.voiceSource->IsPlaying());
}

TEST_F(AudioEngineTest, OnlyRussianHasAVoiceOfItsOwn) {
  QOLTLocalizator& localiser = *Spawn("<Object><QOLTLocalizator/></Object>").Get<QOLTLocalizator>();
  const AudioVoice& line = engine.voicesContent->At<AudioVoice>("BackPowerEnable");
  localiser.currLanguage = Language::Russian;
  EXPECT_EQ(line.GetLocalizationClip().Name(), "BackPowerEnableRu");
  // German has no voice clip of its own and gets the English one.
  localiser.currLanguage = Language::German;
  EXPECT_EQ(line.GetLocalizationClip().Name(), "BackPowerEnableEn");
}

}  // namespace
}  // namespace vt
