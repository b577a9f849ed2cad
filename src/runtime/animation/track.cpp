/*
 * Turns the attributes of a track element into tracks with keyed curves. `Track::Read` takes each
 * attribute that is not one of its own settings as a field name with its keys. `ReadTrack` looks
 * the name up in the schema, has `ParseKeys` split and time the keys, and converts each value by
 * the kind that `KindOf` chose. A mirror image is an altered copy of the finished track.
 */
#include "runtime/animation/track.h"

#include <algorithm>

#include "runtime/scene/schema.h"

namespace vt {
namespace {

// The value is a view into the attribute's text and must not outlive it; `ReadTrack` copies what
// it keeps.
struct WrittenKey {
  std::optional<float> time;
  Ease ease;
  std::string_view value;
};

/// "0.2 Out: 1 2 3", where the ease, or both it and the time, may be left out.
WrittenKey ParseKey(std::string_view text, Ease ease) {
  const size_t colon = text.find(':');
  const auto head = Words(text.substr(0, colon));
  // Only a number in front makes the colon a separator. "Note: hi" therefore stays whole as a
  // value and takes the default ease.
  if (colon == text.npos || head.empty() || head.size() > 2 || !ToFloat(head[0])) return {{}, ease, text};
  return {ToFloat(head[0]), head.size() == 2 ? codec::Parse<Ease>(head[1]) : ease,
          Trim(text.substr(colon + 1))};
}

std::vector<WrittenKey> ParseKeys(std::string_view text, const Track::Timing& timing) {
  std::vector<WrittenKey> keys;
  for (const std::string_view key : Split(text, ',')) keys.push_back(ParseKey(key, timing.ease));
  if (keys.empty()) Fail("a track needs a key");

  const auto timed = std::ranges::count_if(keys, [](const WrittenKey& key) { return key.time.has_value(); });
  if (timed == std::ssize(keys)) {
    // Two keys may share a time; only a step backwards fails.
    if (!std::ranges::is_sorted(keys, {}, &WrittenKey::time)) Fail("the keys \"{}\" are out of order", text);
    return keys;
  }
  if (timed > 0) Fail("either all keys of \"{}\" have a time or none has", text);
  if (keys.size() > 1 && timing.length <= 0) Fail("keys without times need a clip with a length");

  // A loop ends on its first key again. Three keys over a length of 3 land at 0, 1 and 2, with the
  // first repeated at 3; without the loop they land at 0, 1.5 and 3.
  if (timing.loop && keys.size() > 1) keys.push_back(keys.front());
  // At least 1, so that a lone key lands at 0 rather than dividing 0 by 0.
  const float gaps = std::max<float>(keys.size() - 1, 1);
  for (size_t i = 0; i < keys.size(); ++i) keys[i].time = timing.length * (i / gaps);
  return keys;
}

/// Takes a trailing ".x" or ".a" off the name and returns which number it picks.
std::optional<int> TakeLane(std::string_view& name, bool hasOwner) {
  if (name.size() < 3 || name[name.size() - 2] != '.') return {};
  // After a component, a lone dot only sets off the field: "Image.a" means a field named "a", not
  // a lane.
  if (hasOwner && name.find('.') == name.size() - 2) return {};
  const size_t lane = std::string_view("xyzwrgba").find(name.back());
  if (lane == name.npos) return {};
  name.remove_suffix(2);
  // Both spellings share the lanes: "g" is found at 5 and gives 1, just as "y" does.
  return lane % 4;
}

// Needs the component and the field to be set. A component's own "pos" is plain numbers, since
// only the object's fields make up its transform.
Track::Kind KindOf(const Track& track) {
  const Field& field = *track.field;
  if (field.type->width == 0 || field.type == &codec::kValueType<bool>) return Track::Kind::Texts;
  if (!track.component && field.name == "pos") return Track::Kind::Position;
  if (!track.component && field.name == "rot") return Track::Kind::Rotation;
  if (!track.component && field.name == "scale") return Track::Kind::Scale;
  return Track::Kind::Numbers;
}

Vec4 ParseValue(const Track& track, std::string_view text, bool oneLane) {
  // The mask is 1 in the chosen lane alone, so 5 for "pos.y" becomes (0, 5, 0, 0).
  if (oneLane) return track.mask * codec::Parse<float>(text);
  if (track.field->type == &codec::kValueType<Color>) return codec::ParseColor(text).ToVec4();
  return codec::ParseNumbers(text, track.field->type->width);
}

/// The name is "pos", "pos.y", "Image.color" or "Image.color.a".
Track ReadTrack(std::string_view name, std::string_view keysText, const Track::Timing& timing) {
  Track track;
  const std::optional<int> lane = TakeLane(name, Type::Find(name.substr(0, name.find('.'))) != nullptr);
  if (const size_t dot = name.find('.'); dot != name.npos) {
    track.component = Type::Find(name.substr(0, dot));
    if (!track.component) Fail("there is no component \"{}\"", name.substr(0, dot));
    name.remove_prefix(dot + 1);
  }
  const Type& owner = track.component ? *track.component : TypeOf<Object>();
  track.field = owner.FindField(name);
  if (!track.field) Fail("{} has no field \"{}\"", owner.name, name);
  track.kind = KindOf(track);
  if (lane) {
    // Lanes count from 0: a field of three numbers takes lanes 0 to 2.
    if (*lane >= track.field->type->width) Fail("{}.{} is not made of that many numbers", owner.name, name);
    track.mask = Vec4(0);
    track.mask[*lane] = 1;
  }

  std::vector<Curve::Key> keys;
  // `ParseValue` relies on the mask set above. Texts are added one per key and in the same order,
  // so a key's index also finds its text.
  for (const WrittenKey& key : ParseKeys(keysText, timing)) {
    keys.push_back({*key.time, key.ease});
    if (track.kind == Track::Kind::Texts)
      track.texts.emplace_back(key.value);
    else
      keys.back().value = ParseValue(track, key.value, lane.has_value());
  }
  track.curve = Curve(std::move(keys), timing.loop);
  return track;
}

/// The same movement on the other side of the body.
Track Mirrored(Track track, std::string path, float lag) {
  track.path = std::move(path);
  track.lag = lag;
  // Mirrors across the plane x = 0. A position flips x, while Euler angles keep the turn about x
  // and flip the other two: (10, 20, 30) becomes (10, -20, -30). Other kinds are copied unchanged.
  if (track.kind == Track::Kind::Position) track.curve.Scale({-1, 1, 1, 1});
  if (track.kind == Track::Kind::Rotation) track.curve.Scale({1, -1, -1, 1});
  return track;
}

}  // namespace

std::vector<Track> Track::Read(const XmlElement& element, Timing timing) {
  // Read ahead of the loop, so that it counts wherever it stands among the attributes. A key's own
  // ease still wins.
  if (const std::string* ease = element.Find("ease")) timing.ease = codec::Parse<Ease>(*ease);
  const float lag = element.Find("lag") ? element.Float("lag") : 0;

  std::vector<Track> tracks;
  for (const auto& [name, keys] : element.attributes) {
    if (name == "of" || name == "ease" || name == "mirror" || name == "lag") continue;
    // Adding the twin may move the vector's contents, so this reference must not be used after
    // that.
    Track& track = tracks.emplace_back(ReadTrack(name, keys, timing));
    track.path = element.Text("of");
    // With a twin, the lag goes to the twin alone and the original keeps 0.
    if (const std::string* twin = element.Find("mirror"))
      tracks.push_back(Mirrored(track, *twin, lag));
    else
      track.lag = lag;
  }
  return tracks;
}

}  // namespace vt
