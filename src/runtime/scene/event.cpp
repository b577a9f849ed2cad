/*
 * Turns binding text into calls and carries them out. `Parse` resolves classes, operations and
 * paths at once, so mistakes in the text surface there, but the receiver is looked up anew at each
 * `Invoke`, since the tree may have changed. `Relink` points the bindings of a copied event at the
 * copy's own objects.
 */
#include "runtime/scene/event.h"

#include "runtime/scene/schema.h"
#include "runtime/scene/world.h"

namespace vt {

Event Event::Parse(std::string_view text, Object* origin) {
  Event event;
  for (const std::string_view binding : Split(text, ';'))
    event._bindings.push_back(ParseBinding(binding, origin));
  return event;
}

Event::Binding Event::ParseBinding(std::string_view text, Object* origin) {
  Binding binding{.from = origin};
  std::string_view call = text.substr(0, text.find('('));
  if (call.size() < text.size()) {
    if (!text.ends_with(')')) Fail("\"{}\" lacks its closing bracket", text);
    // For "AudioEngine.PlayUI(Click2)" `call` has 18 of 26 characters, so the list is the 6 from
    // position 19: "Click2".
    const std::string_view list = text.substr(call.size() + 1, text.size() - call.size() - 2);
    for (const std::string_view argument : Split(list, ','))
      binding.arguments.emplace_back(std::string(argument));
  }

  // Searched in `call` alone, so a colon among the arguments is not taken for the end of a path.
  const size_t colon = call.rfind(':');
  if (colon != call.npos) {
    binding.from = codec::ParseLink(call.substr(0, colon), origin);
    call.remove_prefix(colon + 1);
  }

  const auto names = Split(call, '.');
  if (names.size() != 2) Fail("\"{}\" should read Class.Operation", call);
  binding.type = names[0] == "Object" ? &TypeOf<Object>() : Type::Find(names[0]);
  if (!binding.type) Fail("there is no component \"{}\"", names[0]);
  binding.method = binding.type->FindMethod(names[1], binding.arguments.size());
  if (!binding.method) Fail("{} has no operation \"{}\"", names[0], names[1]);
  // A written path must name an object that has the component itself; the search upwards does not
  // make up for it here.
  if (colon != call.npos && names[0] != "Object" && !binding.from->Get(*binding.type)) {
    Fail("\"{}\" has no {}", binding.from->name, names[0]);
  }
  binding.method->check(binding.arguments, binding.from.get());
  return binding;
}

void Event::Relink(const Relinker& relinker) {
  for (Binding& binding : _bindings) binding.from = relinker(binding.from);
  RemoveListeners();  // They belong to whoever set up the original.
}

void* Event::Binding::FindReceiver() const {
  if (type == &TypeOf<Object>()) return &*from;
  for (Ref<Object> object = from; object; object = object->parent()) {
    if (const Ref<Component> receiver = object->Get(*type)) return receiver.get();
  }
  // Reached only when neither the object nor its parents have the component.
  if (const Ref<Component> receiver = World::Get().Find(*type)) return receiver.get();
  Fail("there is no {} for \"{}\"", type->name, method->name);
}

// The lists are copied because a receiver may change them.
void Event::Invoke(const Value& value) const {
  const auto listeners = _listeners;
  for (const Binding& binding : std::vector(_bindings)) {
    // The span points into the copied binding, so the arguments outlive a receiver that replaces
    // this event. An error thrown by a call ends the loop, and later bindings and the listeners
    // are skipped.
    const auto arguments = binding.arguments.empty() ? std::span(&value, 1) : std::span(binding.arguments);
    binding.method->call(binding.FindReceiver(), arguments, binding.from.get());
  }
  for (const auto& listener : listeners) listener(value);
}

void Event::CheckBindings() const {
  for (const Binding& binding : _bindings) binding.FindReceiver();
}

}  // namespace vt
