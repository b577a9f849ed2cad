/*
 * Connects clips to the objects and fields that they change. Bind resolves a clip's tracks once:
 * transform tracks share one channel per object and kind, other tracks become field targets. One
 * Show writes a single clip over the present values; the other lays two layers of mixes, filled by
 * AddTo, over the rest values. The remaining methods look up what Bind stored, so a clip must be
 * bound first.
 */
#include "runtime/animation/pose.h"

#include "runtime/scene/object.h"
#include "runtime/scene/type.h"

namespace vt {
namespace {

float TrackTime(const Track& track, const Clip& clip, float time) {
  // A lag of 0.25 in a clip of length 2 turns 0.3 into -0.2. A loop wraps that to 1.8; otherwise
  // it stays before the first key.
  time -= track.lag * clip.length;
  return clip.loop && time < 0 ? time + clip.length : time;
}

}  // namespace

Vec4 Pose::Channel::Read() const {
  // Different Euler angles can describe one rotation, so the numbers last written are kept instead
  // of being read back.
  if (kind == Track::Kind::Rotation) return written;
  return {kind == Track::Kind::Position ? object->localPosition() : object->localScale(), 0};
}

void Pose::Channel::Write(Vec4 numbers) {
  written = numbers;
  if (kind == Track::Kind::Rotation)
    object->SetLocalEuler(numbers);
  else if (kind == Track::Kind::Position)
    object->SetLocalPosition(numbers);
  else
    object->SetLocalScale(numbers);
}

void Pose::FieldTarget::Show(float time) {
  void* owner = track->component ? static_cast<void*>(component.get()) : object.get();
  if (!owner) return;

  const Field& field = *track->field;
  // Numbers are written at every call, and those that the mask leaves out keep the field's present
  // value.
  if (track->kind == Track::Kind::Numbers) {
    field.SetNumbers(owner, glm::mix(field.Numbers(owner), track->curve.At(time), track->mask));
  } else if (const int key = track->curve.KeyAt(time); std::exchange(shownKey, key) != key && key >= 0) {
    // Text is parsed only when another key is reached. Going back before the first key also counts
    // as a change, so that key is parsed again on the next pass.
    field.Parse(owner, track->texts[key], object.get());
  }
}

size_t Pose::ChannelOf(Object& object, Track::Kind kind) {
  for (size_t i = 0; i < _channels.size(); ++i) {
    if (_channels[i].object == &object && _channels[i].kind == kind) return i;
  }
  Channel& channel = _channels.emplace_back(Channel{object, kind});
  const Vec3 angles = object.localEuler();
  channel.written = {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0};
  // Must follow the line above, as Read returns `written` for a rotation. The rest is taken once,
  // when the object and kind are first bound.
  channel.rest = channel.Read();
  return _channels.size() - 1;
}

void Pose::Bind(const Clip& clip, const Object& root) {
  if (_targets.contains(&clip)) return;
  Targets targets;
  for (const Track& track : clip.tracks) {
    Object& object = Clip::Target(root, track.path);
    if (track.IsTransform()) {
      // An index stays valid when `_channels` grows, where a pointer might not.
      targets.transforms.push_back({&track, ChannelOf(object, track.kind)});
      continue;
    }
    const Ref<Component> component = track.component ? object.Get(*track.component) : nullptr;
    if (track.component && !component)
      Fail("the clip \"{}\" finds no {} on \"{}\"", clip.name, track.component->name, object.FullPath());
    targets.fields.push_back({&track, object, component});
  }
  // Stored last, so a clip that fails to bind is not taken for a bound one.
  _targets.emplace(&clip, std::move(targets));
}

void Pose::Rewind(const Clip& clip) {
  for (FieldTarget& target : _targets.at(&clip).fields) target.shownKey = -1;
}

void Pose::Show(const Clip& clip, float time) {
  for (const auto [track, index] : _targets.at(&clip).transforms) {
    Channel& channel = _channels[index];
    if (!channel.object) continue;
    channel.Write(glm::mix(channel.Read(), track->curve.At(TrackTime(*track, clip, time)), track->mask));
  }
  ShowFields(clip, time);
}

void Pose::ShowFields(const Clip& clip, float time) {
  for (FieldTarget& target : _targets.at(&clip).fields) target.Show(TrackTime(*target.track, clip, time));
}

void Pose::AddTo(Mixes& mixes, const Clip& clip, float time, float share) const {
  for (const auto [track, index] : _targets.at(&clip).transforms) {
    // Sums are already multiplied by their shares, and numbers outside the mask add nothing.
    // `mixes` needs an entry for every channel of the clip.
    const Vec4 shares = track->mask * share;
    mixes[index].sum += track->curve.At(TrackTime(*track, clip, time)) * shares;
    mixes[index].share += shares;
  }
}

void Pose::Show(const Mixes& below, const Mixes& above) {
  for (size_t i = 0; i < _channels.size(); ++i) {
    Channel& channel = _channels[i];
    Vec4 numbers = channel.rest;
    for (const Mixes* mixes : {&below, &above}) {
      // What a layer does not cover shows what lies below. Over a base of 10, an upper value of 20
      // with share 0.25 has the sum 5 and gives 7.5 + 5 = 12.5. A channel that neither layer
      // covers returns to its rest.
      if (i < mixes->size()) numbers = numbers * (1.0f - (*mixes)[i].share) + (*mixes)[i].sum;
    }
    if (channel.object) channel.Write(numbers);
  }
}

}  // namespace vt
