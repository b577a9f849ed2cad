/*
 * Gives out sounds in two ways: a bank searches its list by ident, and a voice line picks one of
 * its recordings by language.
 */
#include "game/state/audio_clips.h"

#include <algorithm>

#include "game/kit/localisation/qolt_localizator.h"
#include "runtime/scene/scene.h"

namespace vt {

void AudioEngineClip::Describe(Schema<AudioEngineClip>& schema) {
  schema.Field<&AudioEngineClip::ident>("ident").Field<&AudioEngineClip::clip>("clip");
  schema.Field<&AudioEngineClip::defaultVolume>("defaultVolume");
}

void AudioEngineClips::Describe(Schema<AudioEngineClips>& schema) {
  schema.Field<&AudioEngineClips::clips>("clips");
}

Sound AudioEngineClips::GetClip(std::string_view ident) const {
  // The first match wins, so a later entry with the same ident is not reached.
  const auto found = std::ranges::find(clips, ident, &AudioEngineClip::ident);
  if (found != clips.end()) return found->clip;
  // The object's path tells which bank lacks the clip, since several banks share this type.
  Log::Error("{} has no clip \"{}\"", object().FullPath(), ident);
  return {};
}

void AudioVoice::Describe(Schema<AudioVoice>& schema) {
  schema.Field<&AudioVoice::ruClip>("ruClip").Field<&AudioVoice::enClip>("enClip");
}

Sound AudioVoice::GetLocalizationClip() const {
  // Read anew on each call, so a change of language shows at the next request.
  return QOLTLocalizator::Instance()->currLanguage == Language::Russian ? ruClip : enClip;
}

}  // namespace vt
