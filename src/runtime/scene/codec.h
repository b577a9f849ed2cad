/*
 * Chooses at compile time how a described value is parsed, read from XML, printed, copied and
 * turned into numbers. `Parse` and `Print` deal with text, `Read` with elements, and records hand
 * over to their `Type`, field by field. `kValueType` wraps these templates behind untyped
 * pointers, so code that knows a field only by address can use them. `FromValue` does the same
 * service for arguments of operations. The order of the branches matters, since a type may fit
 * several of them.
 */
#pragma once

#include <optional>
#include <unordered_map>

#include "runtime/core/color.h"
#include "runtime/core/strings.h"
#include "runtime/core/xml.h"
#include "runtime/scene/object.h"
#include "runtime/scene/type.h"

// The text forms of the values that can be described:
//   numbers, true/false, texts, enumerators by name
//   vectors "1 2 3", or one number for all; rotations as Euler angles
//   colours "#35e6ff", "0.2 0.9 1", a name from the palette, each with an optional opacity: "accent 0.5"
//   links "../Door", "//Lamp", "/[LEVEL]/ROOF", "@Enemy/Crawler" for a template, "none"
//   lists "a, b, c", or one child element an entry; records as child elements
//   any class with `static T Parse(std::string_view)` and, to be shown, `std::string Print() const`
namespace vt {

template <class T>
class Schema;
template <class T>
const Type& TypeOf();

/// Maps the objects and components of an original to those of its copy.
class Relinker {
public:
  // Only the addresses are kept, so both objects must outlive the relinker. Adding an original
  // twice keeps the later copy.
  void Add(const Linkable& original, Linkable& copy) { _copies[&original] = &copy; }

  /// Links that lead out of the original stay as they are.
  template <class T>
  Ref<T> operator()(Ref<T> link) const {
    // Assigns through the base `Link`, with no check of the type: a copy must be of the same class
    // as its original.
    static_cast<Link&>(link) = Follow(link);
    return link;
  }

private:
  Link Follow(Link link) const;

  std::unordered_map<const Linkable*, Linkable*> _copies;
};

namespace codec {

// Tells whether a type is made from a template: `kIs<std::vector<int>, std::vector>` is true,
// `kIs<int, std::vector>` false.
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

// A type counts as a record once it has a static `Describe` that accepts its own schema.
template <class T>
concept Record = requires(Schema<T>& schema) {
  T::Describe(schema);
};

// How many numbers the text of a type holds. A rotation has 3, its Euler angles, although it
// stores four; 0 marks a type not made of numbers. A bool is arithmetic and so has width 1.
template <class T>
inline constexpr int kWidth = std::is_arithmetic_v<T>                               ? 1
                              : std::is_same_v<T, Vec2>                             ? 2
                              : std::is_same_v<T, Vec3> || std::is_same_v<T, Quat>  ? 3
                              : std::is_same_v<T, Vec4> || std::is_same_v<T, Color> ? 4
                                                                                    : 0;

bool ParseBool(std::string_view text);
int ParseInt(std::string_view text);
int ParseEnumerator(std::string_view text, std::span<const std::string_view> names);
Vec4 ParseNumbers(std::string_view text, int width);
Color ParseColor(std::string_view text);
// Null stands for an empty text or "none"; a path that leads nowhere fails instead.
Object* ParseLink(std::string_view text, Object* origin);
std::string PrintNumbers(Vec4 numbers, int width);

// Places beyond the type's width are 0. Whole numbers pass through a float, so beyond 2^24 they
// may be rounded. Other types fail when called rather than when compiled, because `kValueType`
// instantiates this for each type it is used with.
template <class T>
Vec4 ToNumbers(const T& value) {
  if constexpr (kWidth<T> == 1)
    return {static_cast<float>(value), 0, 0, 0};
  else if constexpr (kWidth<T> == 2)
    return {value, 0, 0};
  else if constexpr (std::is_same_v<T, Vec3>)
    return {value, 0};
  else if constexpr (std::is_same_v<T, Quat>)
    return {ToEuler(value), 0};
  else if constexpr (std::is_same_v<T, Vec4>)
    return value;
  else if constexpr (std::is_same_v<T, Color>)
    return value.ToVec4();
  else
    Fail("the value is not made of numbers");
}

template <class T>
T FromNumbers(Vec4 numbers) {
  // Must come before the general case of width 1, where a cast would turn 0.1 into true. Here the
  // halfway point decides, which suits numbers in between two flags.
  if constexpr (std::is_same_v<T, bool>)
    return numbers.x >= 0.5f;
  else if constexpr (kWidth<T> == 1)
    return static_cast<T>(numbers.x);
  else if constexpr (std::is_same_v<T, Quat>)
    return FromEuler(Vec3(numbers));
  else if constexpr (std::is_same_v<T, Color>)
    return Color::FromVec4(numbers);
  else if constexpr (kWidth<T> > 1)
    return T(numbers);
  else
    Fail("the value is not made of numbers");
}

// The `std::type_identity` argument carries no data; it lets the compiler deduce the class inside
// the `Ref`, which `Parse` knows only as a whole type.
template <class T>
Ref<T> ParseRef(std::string_view text, Object* origin, std::type_identity<Ref<T>>) {
  Object* target = ParseLink(text, origin);
  if constexpr (std::is_same_v<T, Object>) {
    return target;
  } else {
    // A component link is written as the path of its object. An object without that component is
    // an error, while "none" gives an empty link.
    if (target && !target->Get<T>()) Fail("\"{}\" has no {}", text, ClassName<T>());
    return target ? target->Get<T>() : Ref<T>{};
  }
}

// `origin` is where link paths start, and is passed down into optionals and lists. Bool is tested
// before the integral types and `Color` before `kWidth`, as each would also match the later, more
// general branch. A class's own `Parse` comes last, the form that takes an origin being preferred.
template <class T>
T Parse(std::string_view text, Object* origin = nullptr) {
  if constexpr (std::is_same_v<T, std::string>)
    return std::string(text);
  else if constexpr (std::is_same_v<T, bool>)
    return ParseBool(text);
  else if constexpr (std::is_integral_v<T>)
    return static_cast<T>(ParseInt(text));
  else if constexpr (std::is_enum_v<T>)
    return static_cast<T>(ParseEnumerator(text, kEnumNames<T>));
  else if constexpr (std::is_same_v<T, Color>)
    return ParseColor(text);
  else if constexpr (kWidth<T> > 0)
    return FromNumbers<T>(ParseNumbers(text, kWidth<T>));
  else if constexpr (kIs<T, Ref>)
    return ParseRef(text, origin, std::type_identity<T>{});
  else if constexpr (kIs<T, std::optional>)
    return text == "none" ? T{} : Parse<typename T::value_type>(text, origin);
  else if constexpr (kIs<T, std::vector>) {
    T list;
    // The comma parts entries and spaces part numbers, so "1 2, 3 4" is a list of two `Vec2`.
    for (const std::string_view entry : Split(text, ','))
      list.push_back(Parse<typename T::value_type>(entry, origin));
    return list;
  } else if constexpr (requires { T::Parse(text, origin); })
    return T::Parse(text, origin);
  else if constexpr (requires { T::Parse(text); })
    return T::Parse(text);
  else
    Fail("the value must be written as an element");
}

// For a list, one call reads one entry: the caller passes `first` as true for the first element
// and false for those after it.
template <class T>
void Read(T& value, const XmlElement& element, Object* origin, bool first = true) {
  if constexpr (kIs<T, std::vector>) {
    typename T::value_type entry{};
    Read(entry, element, origin);
    // The first element drops what the list held before, so content replaces defaults instead of
    // adding to them. The entry is read before this, so one that fails leaves the list as it was.
    if (first) value.clear();
    value.push_back(std::move(entry));
  } else if constexpr (Record<T>) {
    TypeOf<T>().Read(&value, element, origin);
    // Runs after the fields are in place, so `Finish` can derive values from them.
    if constexpr (requires { value.Finish(); }) value.Finish();
  } else {
    value = Parse<T>(Trim(element.text), origin);
  }
}

/// A list shows its length.
template <class T>
std::string Print(const T& value) {
  // The branches follow the order of `Parse`, but links and lists do not survive the round trip: a
  // link prints the bare name of its object, not a path, and a list of three prints "3".
  if constexpr (std::is_same_v<T, std::string>)
    return value;
  else if constexpr (std::is_same_v<T, bool>)
    return value ? "true" : "false";
  else if constexpr (std::is_integral_v<T>)
    return std::to_string(value);
  else if constexpr (std::is_enum_v<T>)
    return std::string(EnumName(value));
  else if constexpr (kWidth<T> > 0)
    return PrintNumbers(ToNumbers(value), kWidth<T>);
  else if constexpr (std::is_same_v<T, Ref<Object>>)
    return value ? value->name : "none";
  else if constexpr (kIs<T, Ref>)
    return value ? value->object().name : "none";
  else if constexpr (kIs<T, std::optional>)
    return value ? Print(*value) : "none";
  else if constexpr (kIs<T, std::vector>)
    return std::to_string(value.size());
  else if constexpr (requires { value.Print(); })
    return value.Print();
  else
    return std::string(ClassName<T>());
}

/// Aims the links inside a freshly copied value at the copy.
template <class T>
void Relink(T& value, const Relinker& relinker) {
  // The value already holds the original's links when this is called. A type that fits no branch
  // is left as it is.
  if constexpr (kIs<T, Ref>)
    value = relinker(value);
  else if constexpr (requires { value.Relink(relinker); })
    value.Relink(relinker);
  else if constexpr (Record<T>)
    TypeOf<T>().Copy(&value, &value, relinker);
  else if constexpr (kIs<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) {
    // `std::vector<bool>` is kept out above because its entries are proxies that `auto&` cannot
    // bind to.
    for (auto& entry : value) Relink(entry, relinker);
  }
}

// One table per type, made of lambdas without captures. Each `void*` must point to a live `T`;
// nothing here can check it.
template <class T>
inline constexpr ValueType kValueType{
    .parse = [](void* value, std::string_view text,
                Object* origin) { *static_cast<T*>(value) = Parse<T>(text, origin); },
    .read = [](void* value, const XmlElement& element, Object* origin,
               bool first) { Read(*static_cast<T*>(value), element, origin, first); },
    .print = [](const void* value) { return Print(*static_cast<const T*>(value)); },
    .copy =
        [](void* to, const void* from, const Relinker& relinker) {
          // Assigns first and then relinks the result, so the source keeps its own links unless it
          // is the target too.
          Relink(*static_cast<T*>(to) = *static_cast<const T*>(from), relinker);
        },
    .width = kWidth<T>,
    .numbers = [](const void* value) { return ToNumbers(*static_cast<const T*>(value)); },
    .setNumbers = [](void* value, Vec4 numbers) { *static_cast<T*>(value) = FromNumbers<T>(numbers); },
};

/// An argument as the type that an operation takes.
template <class T>
T FromValue(const Value& value, Object* origin = nullptr) {
  // An argument that was not given becomes the type's default, such as 0 or an empty text.
  if (std::holds_alternative<std::monostate>(value)) return T{};
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    // Numbers are cast directly, without a detour through text. An enumerator given as a number is
    // not checked against its names here, unlike in `ParseEnumerator`.
    if (const int* number = std::get_if<int>(&value)) return static_cast<T>(*number);
  }
  if constexpr (std::is_arithmetic_v<T>) {
    // A float of 2.7 becomes 2 for an operation that takes a whole number, where parsing its text
    // would fail.
    if (const float* number = std::get_if<float>(&value)) return static_cast<T>(*number);
    if (const bool* flag = std::get_if<bool>(&value)) return static_cast<T>(*flag);
  }
  // Everything else goes through its text form, so the text "true" can serve as a bool and a path
  // as a link from `origin`.
  return Parse<T>(ToText(value), origin);
}

}  // namespace codec
}  // namespace vt
