#pragma once

#include <optional>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/core/names.h"
#include "runtime/core/xml.h"

namespace vt {

/// The attributes of one element of a save file, being read or being written. One list serves both ways:
///
///     values.Required("Ident", quest.ident)("Progress", quest.progress);
///
/// Reading throws `FileError` for a value that does not parse or is out of range, or is required and missing.
class SaveValues {
public:
  static SaveValues Reading(const XmlElement& element) { return {element, nullptr}; }
  static SaveValues Writing(XmlElement& element) { return {element, &element}; }

  bool reading() const { return !_written; }
  bool Has(std::string_view name) const { return _element.Find(name) != nullptr; }

  template <class T>
  SaveValues& Required(std::string_view name, T& value) {
    if (_written)
      _written->Set(name, Print(value));
    else
      Read(name, value);
    return *this;
  }

  /// Reads as zero, false or empty when it is missing.
  template <class T>
  SaveValues& operator()(std::string_view name, T& value) {
    if (_written || Has(name)) return Required(name, value);
    value = T{};
    return *this;
  }

  /// Is in the file only when it has a value.
  template <class T>
  SaveValues& operator()(std::string_view name, std::optional<T>& value) {
    if (reading() && Has(name)) value.emplace();
    return value ? Required(name, *value) : *this;
  }

  /// A step or a level. How high it may go is the content's to say, when it is applied.
  SaveValues& AtLeast(int lowest, std::string_view name, int& value);

private:
  SaveValues(const XmlElement& element, XmlElement* written) : _element(element), _written(written) {}

  static std::string Print(const std::string& value) { return value; }
  static std::string Print(bool value) { return value ? "True" : "False"; }
  static std::string Print(int value) { return std::to_string(value); }
  static std::string Print(float value);
  static std::string Print(Vec3 value);
  static std::string Print(Quat value);
  template <class Enum>
  requires std::is_enum_v<Enum>
  static std::string Print(Enum value) { return Print(static_cast<int>(value)); }

  void Read(std::string_view name, std::string& value) const { value = _element.Required(name); }
  void Read(std::string_view name, bool& value) const { value = _element.Bool(name); }
  void Read(std::string_view name, int& value) const;
  void Read(std::string_view name, float& value) const { value = _element.Float(name); }
  void Read(std::string_view name, Vec3& value) const;
  void Read(std::string_view name, Quat& value) const;
  template <class Enum>
  requires std::is_enum_v<Enum>
  void Read(std::string_view name, Enum& value) const {
    const std::optional<Enum> known = EnumFromInt<Enum>(_element.Int(name));
    if (!known) RejectValue(name);
    value = *known;
  }

  std::vector<float> ReadTuple(std::string_view name, size_t count) const;
  [[noreturn]] void RejectValue(std::string_view name) const;

  const XmlElement& _element;
  XmlElement* _written;
};

/// The elements of a save file, likewise both ways. A file has `kRoot` and `Exchange(SaveDocument&)`, and
/// each of its records `Exchange(SaveValues)`. Elements are read by their names alone, wherever they stand.
class SaveDocument {
public:
  /// Throws `FileError` for a damaged file.
  template <class File>
  static File Read(std::string_view bytes, std::string fileName) {
    SaveDocument document(XmlElement::Parse(bytes, std::move(fileName)), true);
    File file;
    file.Exchange(document);
    return file;
  }

  template <class File>
  static std::string Write(File file) {
    SaveDocument document({.name = std::string(File::kRoot)}, false);
    file.Exchange(document);
    return document._root.Print();
  }

  /// An element that the file must have.
  template <class Record>
  void One(std::string name, Record& record) {
    if (!_reading) return record.Exchange(SaveValues::Writing(_root.Add(std::move(name))));
    const std::vector<const XmlElement*> found = Named(name);
    if (found.empty()) _root.Reject(fmt::format("<{}> is missing", name));
    record.Exchange(SaveValues::Reading(*found.back()));
  }

  /// An element for each record: in a section of their own, or under the root when it has no name.
  template <class Record>
  void Each(std::string section, std::string name, std::vector<Record>& records) {
    if (_reading) {
      for (const XmlElement* element : Named(name))
        records.emplace_back().Exchange(SaveValues::Reading(*element));
    } else {
      XmlElement& parent = section.empty() ? _root : _root.Add(std::move(section));
      for (Record& record : records) record.Exchange(SaveValues::Writing(parent.Add(name)));
    }
  }

private:
  SaveDocument(XmlElement root, bool reading) : _root(std::move(root)), _reading(reading) {}

  std::vector<const XmlElement*> Named(std::string_view name) const;

  XmlElement _root;
  bool _reading;
};

/// What the files say where there is no weapon, item, building or music.
inline constexpr std::string_view kNoIdent = "none";

}  // namespace vt
