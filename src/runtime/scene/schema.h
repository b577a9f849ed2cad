#pragma once

#include <functional>
#include <tuple>

#include "runtime/scene/codec.h"

namespace vt {
namespace detail {

template <class T>
T& Owner(void* owner) {
  using Passed = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
  return static_cast<T&>(*static_cast<Passed*>(owner));
}

/// What holds an argument for the length of a call.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
using Held = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

template <class Result, class Class, class... Parameters>
std::tuple<Held<Parameters>...> ArgumentsOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
std::tuple<Held<Parameters>...> ArgumentsOf(Result (Class::*)(Parameters...) const);

template <class... Args>
void Unpack(std::tuple<Args...>& unpacked, std::span<const Value> values, [[maybe_unused]] Object* origin) {
  [[maybe_unused]] size_t index = 0;
  std::apply(
      [&](Args&... arguments) {
        ((arguments = index < values.size() ? codec::FromValue<Args>(values[index], origin) : Args{},
          ++index),
         ...);
      },
      unpacked);
}

template <class Arguments>
void CheckArguments(std::span<const Value> values, Object* origin) {
  Arguments arguments;
  Unpack(arguments, values, origin);
}

template <class Described>
Described* DescribedBy(void (*)(Schema<Described>&));

}  // namespace detail

/// Lists a class's fields and operations, once, for loading, copying, messages, bindings, clips and the
/// driver.
template <class T>
class Schema {
public:
  explicit Schema(Type& type) : _type(type) {}

  /// Takes over the fields and operations of a described base component.
  template <class Parent>
  Schema& Base() {
    static_assert(std::is_base_of_v<Parent, T> && std::is_base_of_v<Component, Parent>);
    _type.base = &TypeOf<Parent>();
    return *this;
  }

  template <auto member>
  Schema& Field(std::string_view name) {
    using Stored = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
    _type.fields.push_back(
        {name, &codec::kValueType<Stored>, [](void* owner, vt::Field::Access, FunctionRef<void(void*)> use) {
           use(&(detail::Owner<T>(owner).*member));
         }});
    return *this;
  }

  /// A field behind a getter (or a member) and a setter. The setter also runs while loading and copying.
  template <auto getter, auto setter>
  Schema& Property(std::string_view name) {
    using Stored = std::remove_cvref_t<std::invoke_result_t<decltype(getter), T&>>;
    _type.fields.push_back({name, &codec::kValueType<Stored>,
                            [](void* owner, vt::Field::Access access, FunctionRef<void(void*)> use) {
                              T& self = detail::Owner<T>(owner);
                              Stored value = std::invoke(getter, self);
                              use(&value);
                              if (access == vt::Field::Access::Write) (self.*setter)(std::move(value));
                            }});
    return *this;
  }

  /// A member that copies take along but content cannot name.
  template <auto member>
  Schema& Carry() {
    return Field<member>({});
  }

  /// Hands the child elements that name no field to `void T::reader(const XmlElement&)`.
  template <auto reader>
  Schema& Children() {
    _type.readChild = [](void* owner, const XmlElement& child) { (detail::Owner<T>(owner).*reader)(child); };
    return *this;
  }

  template <auto method>
  Schema& Method(std::string_view name) {
    using Arguments = decltype(detail::ArgumentsOf(method));
    _type.methods.push_back(
        {name, std::tuple_size_v<Arguments>, &Call<method, Arguments>, &detail::CheckArguments<Arguments>});
    return *this;
  }

private:
  template <auto method, class Arguments>
  static Value Call(void* owner, std::span<const Value> values, Object* origin) {
    Arguments arguments;
    detail::Unpack(arguments, values, origin);
    const auto call = [owner](auto&... unpacked) -> decltype(auto) {
      return (detail::Owner<T>(owner).*method)(unpacked...);
    };
    if constexpr (std::is_void_v<decltype(std::apply(call, arguments))>) {
      std::apply(call, arguments);
      return {};
    } else {
      return codec::Print(std::apply(call, arguments));
    }
  }

  Type& _type;
};

template <class T>
const Type& TypeOf() {
  static const Type type = [] {
    Type described{.name = ClassName<T>()};
    Schema<T> schema(described);
    if constexpr (std::is_base_of_v<Component, T>) {
      if constexpr (std::is_default_constructible_v<T>) {
        described.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
      }
      if constexpr (!std::is_same_v<T, Component>) schema.template Base<Component>();
    }

    // A class without a `Describe` of its own is described by its nearest base that has one.
    using Describer = std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>;
    if constexpr (std::is_same_v<Describer, T>)
      T::Describe(schema);
    else
      schema.template Base<Describer>();
    return described;
  }();
  return type;
}

/// Makes components known to content by their class names.
template <class... Components>
void Register() {
  (Type::Register(TypeOf<Components>()), ...);
}

}  // namespace vt
