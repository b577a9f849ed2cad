/*
 * Reads clips, finds the objects that they name, and tells which events a step in time passes. A
 * clip may start as a copy of a shared one and add its own tracks and events. Finish then sorts
 * the events and settles the length, and CollectEvents depends on both. A ClipSet keeps clips by
 * name behind shared pointers, and looks among the shared assets only for names that it lacks.
 */
#include "runtime/animation/clip.h"

#include <algorithm>

#include "runtime/scene/asset.h"

namespace vt {
namespace {

/// Even a single pose lasts a moment, so that nothing divides by its length in vain.
constexpr float kShortestLength = 0.001f;

}  // namespace

void ClipEvent::Describe(Schema<ClipEvent>& schema) {
  schema.Field<&ClipEvent::at>("at").Field<&ClipEvent::send>("send");
  schema.Field<&ClipEvent::with>("with").Field<&ClipEvent::to>("to");
}

void ClipEvent::Send(Object& root) const {
  Clip::Target(root, to).Send(send, with.empty() ? Value{} : Value{with});
}

// Looks only for a method of that name on the receiver's components; the argument is not checked.
void ClipEvent::Check(const Object& root) const {
  const Object& receiver = Clip::Target(root, to);
  for (const Component& component : receiver.components()) {
    if (component.type().FindMethod(send)) return;
  }
  Fail("nobody on \"{}\" answers the clip event \"{}\"", receiver.FullPath(), send);
}

void Clip::Describe(Schema<Clip>& schema) {
  schema.Field<&Clip::name>("name").Property<&Clip::_use, &Clip::StartFrom>("use");
  schema.Field<&Clip::length>("length").Field<&Clip::loop>("loop").Field<&Clip::ease>("ease");
  schema.Children<&Clip::ReadChild>();
}

Object& Clip::Target(const Object& root, std::string_view path) {
  Ref<Object> target = root.Find(path);
  if (!target) target = root.Find(fmt::format("//{}", path));
  if (!target) Fail("a clip finds no \"{}\" under \"{}\"", path, root.FullPath());
  return *target;
}

// Overwrites length, loop, tracks and events, so it must run before the clip's own are read. The
// shared clip's ease is not taken over.
void Clip::StartFrom(std::string sharedName) {
  const Clip& shared = *Asset<Clip>::Parse(sharedName);
  _use = std::move(sharedName);
  length = shared.length;
  loop = shared.loop;
  tracks = shared.tracks;
  events = shared.events;
}

void Clip::ReadChild(const XmlElement& element) {
  // A track is read with the length, loop and ease known at this moment, so these must be set
  // before the children are read.
  if (element.name == "Track")
    std::ranges::move(Track::Read(element, {length, loop, ease}), std::back_inserter(tracks));
  else if (element.name == "Event")
    codec::Read(events.emplace_back(), element, nullptr);
  else
    Fail("a clip holds <Track> and <Event>, not <{}>", element.name);
}

void Clip::Finish() {
  // Events at the same moment keep the order in which they were written.
  std::ranges::stable_sort(events, {}, &ClipEvent::at);
  // A written length can only grow: 1 with a key at 1.5 becomes 1.5. It must end up above zero, or
  // the laps in `CollectEvents` would never advance.
  length = std::max({length, kShortestLength, events.empty() ? 0 : events.back().at});
  for (const Track& track : tracks) length = std::max(length, track.curve.end());
}

void Clip::CollectEvents(float from, float to, std::vector<const ClipEvent*>& passed) const {
  if (events.empty()) return;
  const bool ends = !loop && to >= length;

  for (float lap = 0; lap <= to; lap += length) {
    for (const ClipEvent& event : events) {
      const float at = lap + event.at;
      // An event at the very end of a loop counts in the step that reaches it. For length 1, a
      // step from 0.5 to 1 takes it, because the caller then wraps to 0 and the next step would
      // miss it.
      const bool closesLap = loop && event.at == length;
      if (closesLap ? at > from && at <= to : at >= from && (at < to || ends)) passed.push_back(&event);
    }
    if (!loop) break;
  }
}

void ClipSet::Read(const XmlElement& element) {
  if (element.name != "Clip") Fail("<{}> is not a <Clip>", element.name);
  auto clip = std::make_shared<Clip>();
  codec::Read(*clip, element, nullptr);
  // A replacement keeps the earlier clip's place, and `ClipPlayer` may use the first place as its
  // default.
  const auto namesake = std::ranges::find(_clips, clip->name, &Clip::name);
  if (namesake != _clips.end())
    *namesake = std::move(clip);
  else
    _clips.push_back(std::move(clip));
}

void ClipSet::Inherit(const ClipSet& other) {
  for (const auto& clip : other._clips) {
    if (!Find(clip->name)) _clips.push_back(clip);
  }
}

const Clip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(_clips, name, &Clip::name);
  return found != _clips.end() ? found->get() : nullptr;
}

const Clip& ClipSet::Named(std::string_view name) const {
  const Clip* own = Find(name);
  return own ? *own : *Asset<Clip>::Parse(name);
}

}  // namespace vt
