#pragma once

#include "runtime/animation/animated.h"

namespace vt {

/// Plays one clip at a time: its own, or any under content/clips. A clip leaves things as it ends them.
class ClipPlayer : public Animated {
public:
  static void Describe(Schema<ClipPlayer>& schema);

  /// Starts a clip from its beginning, in place of all that plays or waits. No name means the default clip.
  void Play(std::string_view name = {});
  /// Plays a clip once those before it have ended; at once when none plays or the playing one loops.
  void Queue(std::string_view name);
  /// Leaves things as they are now.
  void Stop();

  bool IsPlaying() const { return _playing || !_queued.empty(); }

  std::vector<const Clip*> Clips() const override;

  std::string clip;  ///< The default clip. Left out, it is the first of its own.
  bool playOnEnable = false;

private:
  void OnEnable() override;
  void Advance(float seconds, Events& passed) override;

  void ReadClip(const XmlElement& element) { _clips.Read(element); }
  const Clip& Named(std::string_view name) const;
  void Start(const Clip& next);

  ClipSet _clips;
  const Clip* _playing = nullptr;
  std::vector<const Clip*> _queued;
  float _time = 0;
};

}  // namespace vt
