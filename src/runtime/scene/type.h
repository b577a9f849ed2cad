#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/core/function_ref.h"
#include "runtime/core/math.h"
#include "runtime/scene/value.h"

// What a class's `Describe` leaves behind. Wherever an owner is passed as `void*`, it is the `Component*`
// of a component, the `Object*` of an object or the address of a record.
namespace vt {

class Component;
class Object;
class Relinker;
struct XmlElement;

/// How values of one C++ type are read, shown, copied and animated. Links are relative to `origin`.
struct ValueType {
  void (*parse)(void* value, std::string_view text, Object* origin);
  /// Reads a child element; `first` is false for the later entries of a list.
  void (*read)(void* value, const XmlElement& element, Object* origin, bool first);
  std::string (*print)(const void* value);
  void (*copy)(void* to, const void* from, const Relinker& relinker);

  /// How many numbers the value is made of, or 0 when it cannot be blended.
  int width;
  Vec4 (*numbers)(const void* value);
  void (*setNumbers)(void* value, Vec4 numbers);
};

/// A described field.
struct Field {
  enum class Access { Read, Write };

  void Parse(void* owner, std::string_view text, Object* origin) const;
  std::string Print(void* owner) const;
  Vec4 Numbers(void* owner) const;
  void SetNumbers(void* owner, Vec4 numbers) const;

  std::string_view name;
  const ValueType* type;
  void (*access)(void* owner, Access access, FunctionRef<void(void* value)> use);
};

/// A described operation. Missing arguments take their type's default, and surplus ones are ignored.
struct Method {
  std::string_view name;
  size_t arity;
  Value (*call)(void* owner, std::span<const Value> arguments, Object* origin);
  /// Throws when the arguments could not be passed.
  void (*check)(std::span<const Value> arguments, Object* origin);
};

/// A described class.
struct Type {
  /// The registered class of that name, or null.
  static const Type* Find(std::string_view name);
  /// Makes a class and its bases known by name.
  static void Register(const Type& type);

  bool IsA(const Type& other) const;
  const Field* FindField(std::string_view fieldName) const;
  /// Among operations of one name, the one that takes as many arguments is preferred.
  const Method* FindMethod(std::string_view methodName, size_t argumentCount = 0) const;

  /// Sets one field from its text. Throws for an unknown field or a bad value.
  void Set(void* owner, std::string_view fieldName, std::string_view text, Object* origin) const;
  /// Sets the fields that an element's attributes and children give. Throws `FileError`.
  void Read(void* owner, const XmlElement& element, Object* origin) const;
  void Copy(void* to, const void* from, const Relinker& relinker) const;

  std::string_view name;
  const Type* base = nullptr;
  std::vector<Field> fields;
  std::vector<Method> methods;
  std::unique_ptr<Component> (*make)() = nullptr;
  void (*readChild)(void* owner, const XmlElement& child) = nullptr;
};

}  // namespace vt
