/*
 * Resolves the names that scripts use to live objects, components and their members. A path is
 * matched from its last step upwards against each object on the stage, and FindByTail takes the
 * first match. Reference builds on that to find an owner and a member, which Read, Set and Call
 * then look up in the owner's type. Read tries its special words and forms first and leaves what
 * remains to a plain field.
 */
#include "driver/reference.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/files.h"
#include "runtime/scene/scenes.h"
#include "runtime/services/analytics_service.h"

namespace vt {
namespace {

constexpr std::string_view kDistance = ":distance(";

// The name is compared first, so an object called "[WINDOWS]" is found by that step, though it
// looks like an index.
bool Matches(const Object& object, std::string_view step) {
  if (step == object.name || step == "*") return true;
  const auto index = step.starts_with('[') ? ToInt(step.substr(1, step.size() - 2)) : std::nullopt;
  if (!index) return false;
  const int siblings = object.parent() ? object.parent()->childCount() : 0;
  // Negative indexes count from the end: among four siblings "[-1]" becomes 3.
  return object.siblingIndex() == (*index < 0 ? *index + siblings : *index);
}

bool EndsWith(const Object& object, std::span<const std::string_view> steps) {
  // An empty step comes from "//". Either it stands for nothing and is dropped, or it swallows
  // this object and the search goes on at the parent. For "Canvas//Icon" with a Panel between,
  // Panel is swallowed and Canvas then matches.
  if (steps.back().empty() && steps.size() > 1)
    return EndsWith(object, steps.first(steps.size() - 1)) ||
           (object.parent() && EndsWith(*object.parent(), steps));
  if (!Matches(object, steps.back())) return false;
  return steps.size() == 1 || (object.parent() && EndsWith(*object.parent(), steps.first(steps.size() - 1)));
}

// Gives nothing for an unknown word, so that Read can go on to try it as a field.
std::optional<std::string> ReadOfObject(std::string_view path, std::string_view member) {
  // The one word here that does not throw when the path matches nothing: it prints false.
  if (member == "exists") return codec::Print(!FindAllByTail(path).empty());
  // Active matches come first, so this is false only when none of the matches is active.
  if (member == "shown") return codec::Print(FindByTail(path).activeInScene());
  if (member == "children") return ToText(FindByTail(path).childCount());
  // The letter is the index: 'y' - 'x' is 1.
  if (member == "x" || member == "y" || member == "z")
    return ToText(FindByTail(path).position()[member[0] - 'x']);
  if (member == "yaw") {
    // Adding 360 before the remainder brings negative angles into range: -90 becomes 270, and 360
    // becomes 0.
    const float yaw = std::fmod(FindByTail(path).euler().y + 360, 360.0f);
    return ToText(yaw);
  }
  return {};
}

}  // namespace

std::vector<Ref<Object>> FindAllByTail(std::string_view tail) {
  const auto steps = Split(tail, '/');
  std::vector<Ref<Object>> found;
  if (steps.empty()) return found;
  World::Get().stage().Visit([&](Object& object) {
    if (EndsWith(object, steps)) found.push_back(object);
  });
  // A stable partition keeps the stage's order within both groups, so FindByTail picks the first
  // active match, or the first hidden one if there is no other.
  std::ranges::stable_partition(found, [](Ref<Object> object) { return object->activeInScene(); });
  return found;
}

Object& FindByTail(std::string_view tail) {
  const auto found = FindAllByTail(tail);
  if (found.empty()) Fail("no object's path ends with \"{}\"", tail);
  return *found.front();
}

// `_member` stays a view into `text`, and the owner is a bare pointer, so a Reference must not
// outlive either the text or the object.
Reference::Reference(std::string_view text) : _type(&TypeOf<Object>()), _member(text) {
  // "Hud/Title:Text.text" is cut at the last colon, leaving "Text.text". The dot is sought only in
  // that rest, so dots in the path do no harm.
  if (const size_t colon = text.rfind(':'); colon != text.npos) {
    _owner = _object = &FindByTail(text.substr(0, colon));
    _member.remove_prefix(colon + 1);
  }
  if (const size_t dot = _member.find('.'); dot != _member.npos) {
    const std::string_view className = _member.substr(0, dot);
    const Type* type = Type::Find(className);
    if (!type) Fail("there is no component \"{}\"", className);
    // After a path the component must sit on that very object; without one the world is searched
    // for the class.
    const Ref<Component> component = _object ? _object->Get(*type) : World::Get().Find(*type);
    if (!component) Fail("no {} is there", className);
    // The component takes over as owner, while the object is kept beside it for Set and Call.
    _owner = component.get();
    _object = &component->object();
    _type = &component->type();
    _member.remove_prefix(dot + 1);
  }
  // Reached without an owner when the text has neither a colon nor a dot.
  if (!_owner) Fail("\"{}\" names neither a class nor a path", text);
}

std::string Reference::Read(std::string_view text) {
  if (text == "scene") return Scenes::Get().activeName();
  if (text == "timeScale") return ToText(Time::Scale());
  if (text == "analytics") return Files::Read(AnalyticsService::Get().file()).value_or("");
  // Must come before the test for a call, which would also match this form. In
  // "Hero:distance(Door)" the split is at 4 and the mark is 10 long, so the other path is the 4
  // letters from 14 on. Height is left out of the distance.
  if (const size_t split = text.find(kDistance); split != text.npos && text.ends_with(')')) {
    const std::string_view other =
        text.substr(split + kDistance.size(), text.size() - split - kDistance.size() - 1);
    return ToText(Length(Flat(FindByTail(text.substr(0, split)).position() - FindByTail(other).position())));
  }
  if (const size_t bracket = text.find('('); bracket != text.npos && text.ends_with(')')) {
    const auto arguments = Split(text.substr(bracket + 1, text.size() - bracket - 2), ',');
    return ToText(Reference(text.substr(0, bracket))
                      .Call(std::vector<std::string>(arguments.begin(), arguments.end())));
  }
  // The special words win over a field of the same name.
  if (const size_t colon = text.rfind(':'); colon != text.npos) {
    if (auto value = ReadOfObject(text.substr(0, colon), text.substr(colon + 1))) return *value;
  }

  const Reference reference(text);
  const Field* field = reference._type->FindField(reference._member);
  if (!field) Fail("{} has no field \"{}\"", reference._type->name, reference._member);
  return field->Print(reference._owner);
}

void Reference::Set(std::string_view value) const { _type->Set(_owner, _member, value, _object); }

Value Reference::Call(std::span<const std::string> arguments) const {
  // The number of arguments helps to choose the method, so a wrong count also ends in the failure
  // below.
  const Method* method = _type->FindMethod(_member, arguments.size());
  if (!method) Fail("{} has no operation \"{}\"", _type->name, _member);
  return method->call(_owner, std::vector<Value>(arguments.begin(), arguments.end()), _object);
}

}  // namespace vt
