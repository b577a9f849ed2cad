/*
 * Renders one take of a sound effect from its recipe. The attributes are read and checked first,
 * then the layers are played into one signal, which passes through drive, echo and reverb before
 * mastering.
 */
#include "synth/effect.h"

#include <iterator>

#include "synth/layer.h"

namespace vt::synth {
namespace {

constexpr float kDefaultLevel = -18;
constexpr float kVariantTunings[] = {1, 0.89f, 1.11f, 0.95f, 1.05f, 0.84f};
constexpr float kEchoFeedback = 0.35f;

}  // namespace

int CountVariants(const Recipe& recipe) {
  // There can be no more variants than tunings, as the variant indexes that table. Fractions are
  // cut: 2.9 gives 2.
  return static_cast<int>(recipe.Number("variants", 1, 1, std::size(kVariantTunings)));
}

Channels MakeEffect(const Recipe& recipe, int variant) {
  Noise noise(recipe.Text("name") + std::to_string(variant));
  const float loop = recipe.Number("loop", 0, 0.5f, 30);
  const float level = recipe.Number("level", kDefaultLevel, -50, 0);
  const float drive = recipe.Number("drive", 0, 0, 100);
  const std::vector<float> echo = recipe.Tuple("echo", 2, 2);
  const std::vector<float> reverb = recipe.Tuple("reverb", 2, 10);
  // CountVariants must have run on this recipe before, since "variants" is marked as read there
  // and would be rejected here otherwise.
  recipe.RejectUnread();

  Signal signal =
      PlayLayers(ReadLayers(recipe), {.seconds = loop, .tuning = kVariantTunings[variant]}, noise);
  Drive(signal, drive);
  if (echo[0] > 0) Mix(signal, Echo(signal, echo[1], kEchoFeedback), echo[0]);
  if (reverb[0] > 0) Mix(signal, Reverb(signal, reverb[1]), reverb[0]);

  Channels channels = {std::move(signal)};
  if (!Master(channels, level, Samples(loop))) recipe.Fail("the effect is silent");
  return channels;
}

}  // namespace vt::synth
