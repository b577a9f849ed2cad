/*
 * Checks sound sources in two ways. Sounds runs without a device and looks at IsPlaying as time
 * goes by. HeardSounds opens a loopback device, renders what would reach the speakers and compares
 * its loudness. Those tests measure a reference level first and then judge ratios to it, so they
 * do not depend on how loud a recipe is.
 */
#include "runtime/audio/sound_source.h"

#include "runtime/register.h"
#include "support/world_test.h"

namespace vt {
namespace {

using testing::HasSubstr;

class Sounds : public WorldTest {
protected:
  Sounds() { RegisterRuntime(); }

  SoundSource& Source(std::string_view fields) {
    return *Spawn(fmt::format("<Object><SoundSource {}/></Object>", fields)).Get<SoundSource>();
  }
};

TEST_F(Sounds, ANameWithoutARecipeIsAMistakeInContent) {
  // The second name is a path with a detour, and it is refused just like an unknown name.
  for (const char* name : {"Nothing", "../sounds/Click1"}) {
    EXPECT_THAT([&] { Source(fmt::format("clip='{}'", name)); },
                testing::ThrowsMessage<FileError>(HasSubstr("there is no sound")));
  }
  // "none" is the exception: it is accepted as a clip, but nothing plays, even with playOnEnable
  // and loop set.
  SoundSource& empty = Source("clip='none' playOnEnable='true' loop='true'");
  EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(Sounds, WithoutADeviceAClipLastsItsLengthInRealTime) {
  Time::SetScale(0);
  SoundSource& source = Source("clip='FanLoop' pitch='2' playOnEnable='true'");
  // At pitch 2 the 2 seconds of the clip last 1 second. Half a second passes, then 3 paused
  // seconds that do not count, then 0.45 and 0.1: still playing at 0.95, over at 1.05. The time
  // scale of 0 makes no difference.
  ASSERT_EQ(source.clip.Length(), 2);
  Pass(0.5f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  Pass(3);
  source.Resume();
  Pass(0.45f);
  EXPECT_TRUE(source.IsPlaying());
  Pass(0.1f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sounds, ALoopGoesOnUntilHiddenButItsOneShotsEnd) {
  SoundSource& source = Source("clip='LaserLoop' loop='true'");
  // A one-shot plays through once although the source is set to loop.
  source.PlayOneShot(source.clip);
  Pass(1.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  Pass(3.5f);
  EXPECT_TRUE(source.IsPlaying());
  source.object().Hide();
  EXPECT_FALSE(source.IsPlaying());
  // Play on a hidden source does nothing.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

class HeardSounds : public Sounds {
protected:
  struct Level {
    float left, right;
    // Adds the power of both channels, so the result tells the loudness whichever side the sound
    // comes from.
    float both() const { return std::hypot(left, right); }
  };

  HeardSounds() { Audio::Get().OpenLoopback(); }

  /// Lets time pass for the world and for the device, whose ramps are given a moment to settle.
  Level Listen(float seconds = 0.5f) {
    // World and device have separate clocks. A change to a source or volume is picked up by a Step
    // and then ramped by the device, so two short rounds are rendered and thrown away before the
    // measurement.
    Step();
    Audio::Get().Render(kFrame);
    Step();
    Audio::Get().Render(kFrame);
    const std::vector<float> samples = Audio::Get().Render(seconds);
    // Moves the world on by as much time as was rendered, to keep the two clocks together.
    Pass(seconds);
    float power[2] = {};
    // The samples alternate between left and right, so each channel has half of them; that is
    // where the factor 2 comes from. The sum is the mean square, and its root the level.
    for (size_t i = 0; i < samples.size(); ++i) power[i % 2] += samples[i] * samples[i] * 2 / samples.size();
    return {std::sqrt(power[0]), std::sqrt(power[1])};
  }

  static constexpr char kHiss[] = "clip='SteamLoop' loop='true' playOnEnable='true'";
};

TEST_F(HeardSounds, VolumesAndTheFilterReachTheSpeakers) {
  SoundSource& source = Source(kHiss);
  const float full = Listen().both();
  ASSERT_GT(full, 0.03f);

  Audio::Get().SetGroupDecibels(SoundGroup::Music, Audio::kSilentDecibels);
  Audio::Get().SetGroupDecibels(SoundGroup::Sound, -20);
  source.volume = 0.5f;
  // -20 decibels is a tenth of the amplitude, and half the volume on top makes 0.05. The silenced
  // Music group must not count, since the source plays in Sound.
  EXPECT_NEAR(Listen().both() / full, 0.05f, 0.005f);

  Audio::Get().SetGroupDecibels(SoundGroup::Sound, 0);
  source.volume = 1;
  source.lowPass = true;
  EXPECT_LT(Listen().both() / full, 0.3f);
  source.lowPass = false;
  EXPECT_NEAR(Listen(3).both() / full, 1, 0.1f);

  Audio::Get().listenerVolume = 0;
  EXPECT_EQ(Listen().both(), 0);
  Audio::Get().listenerVolume = 1;
  EXPECT_NEAR(Listen().both() / full, 1, 0.1f);
  source.object().Destroy();
  EXPECT_EQ(Listen().both(), 0);
}

TEST_F(HeardSounds, ASoundComesBackWhereItWouldHaveBeen) {
  SoundSource& source = Source("clip='Explosion' playOnEnable='true'");
  const float blast = Listen(0.1f).both();
  Listen(0.5f);
  source.Pause();
  EXPECT_EQ(Listen().both(), 0);
  source.Resume();
  // The explosion has died down by the time it is paused. Starting it again from the beginning
  // would give a ratio near 1, and losing it would give 0.
  EXPECT_THAT(Listen(0.1f).both() / blast, testing::AllOf(testing::Gt(0.01f), testing::Lt(0.4f)));
}

TEST_F(HeardSounds, PlacesAreHeardFromTheSpotThatTheCameraLooksAt) {
  // From a height of 10, tilted 59 degrees down, the view meets the ground 10 / tan(59), about 6,
  // further on: at (50, 0, 0). Distances and sides are judged from there and not from the camera
  // itself.
  Spawn("<Object pos='50 10 -6' rot='59 0 0'><Camera/></Object>");
  SoundSource& source = Source(kHiss);
  const float flat = Listen().both();
  source.spatial = true;
  const auto at = [&](Vec3 point) {
    source.object().SetPosition(point);
    return Listen();
  };

  const Level underfoot = at({50, 1, 0});
  EXPECT_NEAR(underfoot.both() / flat, 1, 0.1f);
  EXPECT_NEAR(underfoot.left / underfoot.right, 1, 0.05f);
  const Level right = at({60, 1, 0});
  // Ten units to the side halves the level. The far ear still hears some of it, so the ratio of
  // the sides has an upper bound too.
  EXPECT_NEAR(right.both() / flat, 0.5f, 0.1f);
  EXPECT_THAT(right.right / right.left, testing::AllOf(testing::Gt(2), testing::Lt(10)));
  const Level left = at({40, 1, 0});
  EXPECT_GT(left.left, 2 * left.right);
  EXPECT_EQ(at({50, 1, 26}).both(), 0);
}

TEST_F(HeardSounds, ChannelsAreReusedWithoutEnd) {
  SoundSource& source = Source(kHiss);
  const float once = Listen().both();
  // Each Play replaces the one before. Were they to add up, the level would rise; were channels
  // used up, it would drop to nothing.
  for (int i = 0; i < 1000; ++i) source.Play();
  EXPECT_NEAR(Listen().both() / once, 1, 0.1f);
}

}  // namespace
}  // namespace vt
