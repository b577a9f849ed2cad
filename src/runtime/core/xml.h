#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/error.h"
#include "runtime/core/files.h"
#include "runtime/core/function_ref.h"

namespace vt {

/// An XML element with all that it holds. Whatever goes wrong in reading names the file, the line and the
/// cause.
struct XmlElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  /// The root of a file, or of a text. Throws `FileError`.
  static XmlElement Load(const Path& file);
  static XmlElement Parse(std::string_view text, std::string fileName = "(text)");

  /// Indented, one element a line, without a declaration.
  std::string Print() const;

  /// The attribute's value, or null.
  const std::string* Find(std::string_view attribute) const;
  /// Empty when the attribute is missing.
  std::string Text(std::string_view attribute) const;
  /// These throw `FileError` when the attribute is missing or does not parse.
  const std::string& Required(std::string_view attribute) const;
  int Int(std::string_view attribute) const;
  float Float(std::string_view attribute) const;
  bool Bool(std::string_view attribute) const;

  /// The first child of that name, or null.
  const XmlElement* Child(std::string_view childName) const;

  /// An attribute that is set twice keeps its first place and its last value.
  XmlElement& Set(std::string_view attribute, std::string value);
  /// The new child; it moves when the next one is added.
  XmlElement& Add(std::string childName);

  /// Throws `FileError`.
  [[noreturn]] void Reject(std::string_view cause) const;
  /// Runs `read`, and blames this element for any error that does not name a place yet.
  void Reading(FunctionRef<void()> read) const;

  std::string name;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;
  std::string text;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace vt
