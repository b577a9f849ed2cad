#pragma once

#include "game/kit/localisation/qolt_localizator_text_list.h"
#include "runtime/core/color.h"
#include "runtime/core/names.h"
#include "runtime/core/xml.h"

namespace vt {

/// Values in the forms of a level project. A float has as many digits as it needs to read back the same.
std::string AttributeText(bool value);
std::string AttributeText(int value);
std::string AttributeText(float value);
std::string AttributeText(Vec3 value);

/// Throws for anything but three finite numbers: "(1.00, 2.50, -3.00)".
Vec3 GetVectorFromString(std::string_view text);

/// The attributes of one element, being read or being written. A single list of them serves both ways:
///
///     attributes("Ident", door.ident)("Icon", door.iconIndex);
///
/// Reading throws `FileError` for a missing or bad value. Only texts and colours may be missing.
class Attributes {
public:
  static Attributes Reading(const XmlElement& element) { return {element, nullptr}; }
  static Attributes Writing(XmlElement& element) { return {element, &element}; }

  bool reading() const { return !_written; }
  /// For the few optional attributes, which are always written.
  bool Has(std::string_view name) const { return _written || _element.Find(name); }

  template <class T>
  Attributes& operator()(std::string_view name, T& value) {
    if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(value);
      Index(name, number, kEnumCount<T>);
      value = static_cast<T>(number);
    } else {
      Exchange(name, value);
    }
    return *this;
  }

  /// For a value behind a setter: writes `value`, or hands what was read to `(owner.*set)`.
  template <class T, class Owner, class Setter>
  Attributes& operator()(std::string_view name, T value, Owner& owner, Setter set) {
    (*this)(name, value);
    if (reading()) (owner.*set)(value);
    return *this;
  }

  /// A whole number from `lowest` up to, but not including, `count`.
  Attributes& Index(std::string_view name, int& index, size_t count, int lowest = 0);

private:
  Attributes(const XmlElement& element, XmlElement* written) : _element(element), _written(written) {}

  void Exchange(std::string_view name, std::string& value);
  void Exchange(std::string_view name, bool& value);
  void Exchange(std::string_view name, int& value);
  void Exchange(std::string_view name, float& value);
  void Exchange(std::string_view name, Vec3& value);
  void Exchange(std::string_view name, Color& value);
  void Exchange(std::string_view name, QOLTLocalizatorTextList& value);
  /// False while reading.
  bool Write(std::string_view name, std::string text);

  const XmlElement& _element;
  XmlElement* _written;
};

/// Checks the root's name, then visits everything under it in the order of the file, however it is nested.
void VisitElements(const XmlElement& root, std::string_view rootName,
                   FunctionRef<void(const XmlElement&)> visit);

/// Reads an element onto the end of a list, by the `Exchange(Attributes, Record&)` of its records.
template <class Record>
Record& ReadRecord(const XmlElement& element, std::vector<Record>& list) {
  Exchange(Attributes::Reading(element), list.emplace_back());
  return list.back();
}

/// Adds a record's element to `parent`.
template <class Record>
XmlElement& WriteRecord(XmlElement& parent, std::string_view name, Record record) {
  XmlElement& element = parent.Add(std::string(name));
  Exchange(Attributes::Writing(element), record);
  return element;
}

/// The record that a child element belongs to: the last one read.
template <class Record>
Record& OwnerOf(const XmlElement& child, std::vector<Record>& list) {
  if (list.empty()) child.Reject(fmt::format("<{}> comes before the element that it belongs to", child.name));
  return list.back();
}

}  // namespace vt
