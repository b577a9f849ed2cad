/*
 * Tests the synthesizer from recipe text to samples and files. Short recipes are parsed, made into
 * signals and judged by the strength of a frequency in a stretch of time, by length and by peaks,
 * not against stored recordings. The tests on the folder fixture also write sounds to disk, to
 * check complaints and tidying.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "synth/recipe_book.h"
#include "synth/score.h"

namespace vt::synth {
namespace {

using testing::HasSubstr;

Recipe Book(const std::string& recipes) {
  return Recipe::Parse("<Sounds>\n" + recipes + "</Sounds>", "book.xml");
}

Recipe Instruments() {
  return Recipe::Parse(
      R"(<I><Instrument name="Organ" reverb="0.2"><Sine env="0.01 * 0.05"/></Instrument></I>)", "i.xml");
}

// Makes only the first sound of the recipe; the result holds one signal for each channel.
Channels Make(const std::string& recipe) { return ListSounds(Book(recipe)).at(0).make(Instruments()); }

/// The height of one frequency in a stretch of a signal.
float Height(const Signal& signal, float frequency, float from, float to) {
  std::complex<double> sum;
  for (size_t i = Samples(from); i < Samples(to); ++i) {
    // Correlates the signal with a turning unit vector. Over whole turns other frequencies cancel
    // out, while a sine of amplitude a adds up to a times half the sample count, hence the factor
    // 2 below. A stretch that runs past the signal's end throws.
    sum += static_cast<double>(signal.at(i)) * std::polar(1.0, 1.0 * kTurn * frequency * i / kSampleRate);
  }
  return static_cast<float>(2 * std::abs(sum) / Samples(to - from));
}

TEST(Synth, AnEffectHasItsNotesAtItsLevelAndEndsInSilence) {
  const Signal signal = Make(
      R"(<Effect name="A" level="-20"><Sine notes="A5 1320" step="0.5" env="0.01 0.3 0.05"/></Effect>)")[0];
  // A level of -20 dB is a factor of 0.1, taken as the root mean square, so the sine peaks at 0.1
  // times the root of 2, about 0.141. The stretch of 0.2 s holds 176 whole turns of 880 Hz.
  EXPECT_NEAR(Height(signal, 880, 0.05f, 0.25f), 0.1f * std::sqrt(2.0f), 0.005f);
  EXPECT_NEAR(Height(signal, 1320, 0.55f, 0.75f), 0.1f * std::sqrt(2.0f), 0.005f);
  // The second note starts at 0.5 s, by when the first must have died away.
  EXPECT_LT(Height(signal, 880, 0.55f, 0.75f), 0.001f);
  EXPECT_LT(signal.size(), Samples(0.9));
  EXPECT_EQ(signal.back(), 0);
}

TEST(Synth, NoLevelMakesASoundClip) {
  // Even at full level and a gain of 50 each sample has to stay within 0.9 of zero.
  const Signal signal = Make(R"(<Effect name="A" level="0"><Noise env="0 0.2" gain="50"/></Effect>)")[0];
  EXPECT_THAT(signal, testing::Each(testing::FloatNear(0, 0.9f)));
}

TEST(Synth, ALoopHasNeitherDipNorJumpAtItsSeam) {
  Signal signal = Make(R"(<Effect name="A" loop="1"><Sine pitch="200"/></Effect>)")[0];
  ASSERT_EQ(signal.size(), Samples(1));
  // Every sample is compared with one period taken from the middle of the loop, far from the seam.
  // Half a second is 100 whole periods of 200 Hz, so both sides are at the same phase, and a fade
  // or jump at either end would show as a difference.
  const size_t period = Samples(1.0 / 200);
  for (size_t i = 0; i < signal.size(); ++i)
    ASSERT_NEAR(signal[i], signal[Samples(0.5) + i % period], 0.002f) << i;
}

TEST(Synth, MusicLastsItsBarsAndRingsOnIntoItsStart) {
  const Channels music = Make(R"(<Music name="A" tempo="120" bars="2"><Organ>A4 . | . E5</Organ></Music>)");
  ASSERT_EQ(music.size(), 2u);
  // Two bars of four beats at 120 beats a minute last 4 s. With two signs to a bar each sign takes
  // 1 s: A4 sounds from 0 s and E5 from 3 s.
  ASSERT_EQ(music[0].size(), Samples(4));
  EXPECT_GT(Height(music[0], 440, 0.2f, 0.8f), 0.03f);
  EXPECT_GT(Height(music[1], 659.26f, 3.2f, 3.8f), 0.03f);
  // E5 comes last, so its tail has to wrap round to the start: it is far louder there than just
  // before its own entry at 3 s.
  EXPECT_GT(Height(music[0], 659.26f, 0, 0.2f), 10 * Height(music[0], 659.26f, 2.7f, 2.9f));
}

TEST(Synth, AScoreFollowsChordsTiesAndStretches) {
  const Recipe music =
      Book(R"(<Music bars="4" chords="Am F"><T bars="2-4" from="C3">1 5 | - c</T></Music>)").children[0];
  std::string heard;
  for (const ScoreNote& note : Score(music).Read(music.children[0])) {
    // Starts and lengths count bars, doubled here into half bars. So 57@3+2 begins midway through
    // the second bar and holds until midway through the third. Keys count semitones with C3 at 36;
    // the signs 1 and 5 pick tones of the chord upwards from its root, for F that is 41 45 48 53
    // 57.
    heard += std::to_string(note.key) + "@" + std::to_string(int(note.start * 2)) + "+" +
             std::to_string(int(note.length * 2)) + " ";
  }
  // F3, then A4 tied over the bar line, A minor from C3 up, and the pattern again.
  EXPECT_EQ(heard, "41@2+1 57@3+2 45@5+1 36@5+1 40@5+1 41@6+1 57@7+1 ");
}

TEST(Synth, AVoiceLineIsSpokenWhateverItLooksLike) {
  // One Voice gives two sounds, one for each language. The English text looks like a command line
  // option and a shell substitution, and must still come out as speech.
  const Recipe book = Book(R"x(<Voice name="A" ru="Внимание, опасность" en="--version; $(exit 1)"/>)x");
  const std::vector<BookEntry> lines = ListSounds(book);
  ASSERT_EQ(lines.size(), 2u);
  for (const BookEntry& line : lines) EXPECT_GT(line.make({})[0].size(), Samples(1.2)) << line.name;
}

class SynthFolder : public testing::Test {
protected:
  ~SynthFolder() override { std::filesystem::remove_all(folder); }

  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path folder = testing::TempDir() + "veltrane-synth-" + std::to_string(getpid());
};

TEST_F(SynthFolder, MistakesNameFileLineAndCause) {
  const std::pair<const char*, const char*> kCases[] = {
      {"<Effect name='A'>\n<Sine pich='3'/></Effect>", "book.xml:3: <Sine> has no attribute \"pich\""},
      {"<Effect name='A'>\n<Horn/></Effect>", "book.xml:3: <Horn> is no kind of layer"},
      {"<Effect name='A'><Sine pitch='H2'/></Effect>", "book.xml:2: \"H2\" is neither"},
      {"<Effect name='A'><Sine env='0 1e9'/></Effect>", "book.xml:2: 1e9 is outside"},
      {"<Effect name='A' reverb='1'><Sine/></Effect>", "book.xml:2: \"reverb\" takes 2 numbers"},
      {"<Effect name='A'/>", "book.xml:2: the effect is silent"},
      {"<Effect name='../A'><Sine/></Effect>", "book.xml:2: a name is made of"},
      {"\n<Effect name='A'>", "book.xml:3: Start-end tags mismatch"},
      {"<Music name='A' tempo='90' bars='1'>\n<Tuba>x</Tuba></Music>", "book.xml:3: <Tuba> is no instrument"},
      {"<Music name='A' tempo='90' bars='1'><Organ>x | x x x x x</Organ></Music>",
       "book.xml:2: bar 2 has 5 signs"},
      {"<Music name='A' tempo='90' bars='1'><Organ bars='1-2'>x</Organ></Music>",
       "book.xml:2: 2 is outside 1 to 1"},
      {"<Music name='A' tempo='90' bars='1' chords='Cx'/>", "book.xml:2: \"Cx\" is no chord"},
      {"<Voice name='A' ru='Да'/>", "book.xml:2: <Voice> needs \"en\""}};
  for (const auto& [recipe, complaint] : kCases) {
    // Parsing happens inside the lambda, so complaints raised by the parser and by the making are
    // both caught.
    EXPECT_THAT([&] { MakeSounds(Book(recipe), Instruments(), folder); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

TEST_F(SynthFolder, TidyingRemovesOrphansAndRefusesANameGivenTwice) {
  const Recipe kept = Book("<Effect name='Step' variants='2'><Noise env='0 0.1'/></Effect>");
  MakeSounds(kept, {}, folder);
  MakeSounds(Book("<Effect name='Old'><Sine/></Effect>"), {}, folder);
  TidySounds({kept}, folder);
  EXPECT_TRUE(exists(folder / "Step1.wav") && exists(folder / "Step2.wav"));
  EXPECT_FALSE(exists(folder / "Old.wav"));
  // Clashes with the second variant of "Step", which already takes the name Step2.
  EXPECT_THROW(TidySounds({kept, Book("<Effect name='Step2'/>")}, folder), std::runtime_error);
}

}  // namespace
}  // namespace vt::synth
