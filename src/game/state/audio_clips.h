#pragma once

#include <string>
#include <vector>

#include "runtime/audio/sound.h"
#include "runtime/scene/component.h"

namespace vt {

/// An entry of a clip bank.
struct AudioEngineClip {
  static void Describe(Schema<AudioEngineClip>& schema);
  /// The short form: a sound's name, which is its ident too.
  static AudioEngineClip Parse(std::string_view name) { return {std::string(name), Sound::Parse(name)}; }

  std::string ident;
  Sound clip;
  float defaultVolume = 1;
};

/// A bank of clips that code and level files ask for by ident.
class AudioEngineClips : public Component {
public:
  static void Describe(Schema<AudioEngineClips>& schema);

  /// An unknown ident is logged and gives no sound.
  Sound GetClip(std::string_view ident) const;

  std::vector<AudioEngineClip> clips;
};

/// A line of the station's voice in its two recordings.
class AudioVoice : public Component {
public:
  static void Describe(Schema<AudioVoice>& schema);

  Sound GetLocalizationClip() const;

  Sound ruClip;
  Sound enClip;  ///< Serves every language but Russian.
};

}  // namespace vt
