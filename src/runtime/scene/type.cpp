/*
 * Finds described classes by name and reads, prints, animates and copies their values. A value is
 * reached through its field's `access`, which lends a pointer for the length of a callback, and
 * the field's `ValueType` works on that pointer. Fields, methods and child readers are sought in
 * the class itself first, then up the `base` chain.
 */
#include "runtime/scene/type.h"

#include <algorithm>
#include <unordered_map>

#include "runtime/core/xml.h"

namespace vt {
namespace {

std::unordered_map<std::string_view, const Type*>& Registry() {
  // The keys are views, so a registered type and the text of its name must live as long as lookups
  // go on.
  static std::unordered_map<std::string_view, const Type*> types;
  return types;
}

void ReadUnknownChild(const Type& type, void* owner, const XmlElement& child) {
  for (const Type* reader = &type; reader; reader = reader->base) {
    // The nearest class with a reader takes the child; readers further up are not asked.
    if (reader->readChild) return reader->readChild(owner, child);
  }
  Fail("{} has no field \"{}\"", type.name, child.name);
}

}  // namespace

void Field::Parse(void* owner, std::string_view text, Object* origin) const {
  // For a property the pointer leads to a temporary, and its setter runs after the callback, so a
  // parse that throws leaves the property unset.
  access(owner, Access::Write, [&](void* value) { type->parse(value, text, origin); });
}

std::string Field::Print(void* owner) const {
  std::string text;
  access(owner, Access::Read, [&](void* value) { text = type->print(value); });
  return text;
}

Vec4 Field::Numbers(void* owner) const {
  Vec4 numbers{0};
  access(owner, Access::Read, [&](void* value) { numbers = type->numbers(value); });
  return numbers;
}

void Field::SetNumbers(void* owner, Vec4 numbers) const {
  access(owner, Access::Write, [&](void* value) { type->setNumbers(value, numbers); });
}

const Type* Type::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found != Registry().end() ? found->second : nullptr;
}

void Type::Register(const Type& type) {
  for (const Type* known = &type; known; known = known->base) Registry()[known->name] = known;
}

bool Type::IsA(const Type& other) const { return this == &other || (base && base->IsA(other)); }

const Field* Type::FindField(std::string_view fieldName) const {
  const auto found = std::ranges::find(fields, fieldName, &Field::name);
  if (found != fields.end()) return &*found;
  return base ? base->FindField(fieldName) : nullptr;
}

const Method* Type::FindMethod(std::string_view methodName, size_t argumentCount) const {
  const Method* best = nullptr;
  for (const Method& method : methods) {
    // The first method of the name is kept until one of fitting arity turns up. With arities 1 and
    // 2, two arguments pick the second, while three stay with the first.
    if (method.name == methodName && (!best || method.arity == argumentCount)) best = &method;
  }
  // One match by name hides all methods of that name in the bases, even one whose arity fits
  // better.
  return best || !base ? best : base->FindMethod(methodName, argumentCount);
}

void Type::Set(void* owner, std::string_view fieldName, std::string_view text, Object* origin) const {
  const Field* field = FindField(fieldName);
  if (!field) Fail("{} has no field \"{}\"", name, fieldName);
  try {
    field->Parse(owner, text, origin);
  } catch (const FileError&) {
    throw;
  } catch (const Error& error) {
    Fail("{}.{}: {}", name, fieldName, error.what());
  }
}

void Type::Read(void* owner, const XmlElement& element, Object* origin) const {
  element.Reading([&] {
    for (const auto& [attribute, text] : element.attributes) Set(owner, attribute, text, origin);
  });
  for (const XmlElement& child : element.children) {
    child.Reading([&] {
      const Field* field = FindField(child.name);
      if (!field) return ReadUnknownChild(*this, owner, child);
      // Compared by address: of several children with one name, just the one that `Child` returns
      // counts as first, and the others are read as later entries.
      const bool first = element.Child(child.name) == &child;
      field->access(owner, Field::Access::Write,
                    [&](void* value) { field->type->read(value, child, origin, first); });
    });
  }
}

void Type::Copy(void* to, const void* from, const Relinker& relinker) const {
  if (base) base->Copy(to, from, relinker);
  for (const Field& field : fields) {
    // The source is opened for reading, so no setter runs on the original; the target's setter
    // runs once the value is copied.
    field.access(const_cast<void*>(from), Field::Access::Read, [&](void* source) {
      field.access(to, Field::Access::Write,
                   [&](void* target) { field.type->copy(target, source, relinker); });
    });
  }
}

}  // namespace vt
