/*
 * Plays one clip at a time straight onto the objects, with a queue of clips that wait for it to
 * end. Play and Queue look a clip up by name; Start binds it to the pose and resets the time.
 * Advance then starts a waiting clip if none plays, collects the events passed, moves the time on
 * and shows the result.
 */
#include "runtime/animation/clip_player.h"

#include "runtime/scene/scene.h"

namespace vt {

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
  schema.Base<Animated>().Field<&ClipPlayer::clip>("clip").Field<&ClipPlayer::playOnEnable>("playOnEnable");
  schema.Carry<&ClipPlayer::_clips>().Children<&ClipPlayer::ReadClip>();
  schema.Method<&ClipPlayer::Play>("Play").Method<&ClipPlayer::Queue>("Queue");
  schema.Method<&ClipPlayer::Stop>("Stop").Method<&ClipPlayer::IsPlaying>("IsPlaying");
}

void ClipPlayer::Play(std::string_view name) {
  // An unknown name throws here, before the queue is touched.
  Start(Named(name));
  _queued.clear();
}

void ClipPlayer::Queue(std::string_view name) {
  // Between the end of one clip and the next Advance nothing plays, but clips that wait still keep
  // their place ahead of this one.
  if (_playing ? !_playing->loop : IsPlaying())
    _queued.push_back(&Named(name));
  else
    Play(name);
}

void ClipPlayer::Stop() {
  _playing = nullptr;
  _queued.clear();
}

std::vector<const Clip*> ClipPlayer::Clips() const {
  std::vector<const Clip*> clips;
  for (const auto& own : _clips.all()) clips.push_back(own.get());
  if (!clip.empty()) clips.push_back(&Named(clip));
  return clips;
}

const Clip& ClipPlayer::Named(std::string_view name) const {
  if (name.empty()) name = clip;
  if (!name.empty()) return _clips.Named(name);
  if (_clips.all().empty()) Fail("\"{}\" has no default clip", object().name);
  return *_clips.all().front();
}

void ClipPlayer::Start(const Clip& next) {
  // Bind must come first, since Rewind needs the clip's targets. If it throws, the clip that was
  // playing stays.
  _pose.Bind(next, object());
  _pose.Rewind(next);
  _playing = &next;
  _time = 0;
}

void ClipPlayer::OnEnable() {
  Animated::OnEnable();
  if (playOnEnable) Play();
}

// The clip is shown last, since a track may switch something that plays another clip here.
void ClipPlayer::Advance(float seconds, Events& passed) {
  if (!_playing && !_queued.empty()) {
    const Clip& next = *_queued.front();
    _queued.erase(_queued.begin());
    Start(next);
  }
  if (!_playing) return;

  const Clip& shown = *_playing;
  // Events need the time before it wraps: from 0.9 to 1.2 in a loop of length 1 also passes an
  // event at 0.1.
  shown.CollectEvents(_time, _time + seconds, passed);
  _time = shown.loop ? std::fmod(_time + seconds, shown.length) : std::min(_time + seconds, shown.length);
  // The last pose is still shown below through `shown`. A queued clip starts at the next Advance,
  // and time left over is dropped.
  if (!shown.loop && _time == shown.length) _playing = nullptr;
  _pose.Show(shown, _time);
}

}  // namespace vt
