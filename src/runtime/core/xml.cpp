/*
 * Reads XML text through pugixml into a tree of plain elements, and prints such a tree back.
 * Loading a file ends in the same parse as loading a text; the parser's nodes are then copied
 * recursively, so the tree outlives the pugixml document. The typed getters fetch a required
 * attribute and convert it, and failures are thrown as `FileError` with a place in front.
 */
#include "runtime/core/xml.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "runtime/core/strings.h"

namespace vt {
namespace {

constexpr int kDeepestNesting = 200;

/// Turns the parser's nodes into elements, counting lines as it moves forward through the text.
struct Converter {
  int LineAt(ptrdiff_t offset) {
    const size_t end = std::clamp<ptrdiff_t>(offset, counted, std::ssize(source));
    line += static_cast<int>(std::count(source.begin() + counted, source.begin() + end, '\n'));
    counted = static_cast<ptrdiff_t>(end);
    return line;
  }

  XmlElement Convert(pugi::xml_node node, int depth) {
    // Only the first text or CDATA child is kept: "a<b/>c" leaves "a".
    XmlElement element{.name = node.name(), .text = node.child_value(), .file = file};
    // The line must be known before anything is rejected, and taken before the children's, which
    // lie further on.
    element.line = LineAt(node.offset_debug());
    // The root has depth 0, so depth 200 still passes and 201 throws, which bounds the recursion.
    if (depth > kDeepestNesting) element.Reject("elements are nested too deeply");
    element.attributes.reserve(std::distance(node.attributes_begin(), node.attributes_end()));
    for (const pugi::xml_attribute attribute : node.attributes()) {
      // The parser lets duplicates through, and `Find` would only ever see the first.
      if (element.Find(attribute.name()))
        element.Reject(fmt::format("\"{}\" is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
    }
    return element;
  }

  std::string_view source;
  std::shared_ptr<const std::string> file;
  ptrdiff_t counted = 0;
  int line = 1;
};

// Text is written ahead of the child elements, wherever it stood between them in a text that was
// parsed.
void Append(pugi::xml_node parent, const XmlElement& element) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const XmlElement& child : element.children) Append(node, child);
}

// A missing attribute throws in `Required`, an unreadable one here, with a cause such as:
// size="abc" is not a whole number.
template <class T>
T Converted(const XmlElement& element, std::string_view attribute,
            std::optional<T> (*convert)(std::string_view), std::string_view expected) {
  const std::string& text = element.Required(attribute);
  const std::optional<T> value = convert(text);
  if (!value) element.Reject(fmt::format("{}=\"{}\" is not {}", attribute, text, expected));
  return *value;
}

}  // namespace

XmlElement XmlElement::Load(const Path& file) {
  const auto text = Files::Read(file);
  if (!text) throw FileError(fmt::format("{}: the file cannot be read", file.string()));
  return Parse(*text, file.string());
}

XmlElement XmlElement::Parse(std::string_view text, std::string fileName) {
  Converter converter{text, std::make_shared<const std::string>(std::move(fileName))};
  pugi::xml_document document;
  const auto result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    throw FileError(
        fmt::format("{}:{}: {}", *converter.file, converter.LineAt(result.offset), result.description()));
  }
  return converter.Convert(document.document_element(), 0);
}

std::string XmlElement::Print() const {
  pugi::xml_document document;
  Append(document, *this);
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(out).str();
}

// The pointer leads into `attributes`, so it may dangle once `Set` adds another attribute.
const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found != attributes.end() ? &found->value : nullptr;
}

std::string XmlElement::Text(std::string_view attribute) const {
  const std::string* value = Find(attribute);
  return value ? *value : std::string{};
}

const std::string& XmlElement::Required(std::string_view attribute) const {
  const std::string* value = Find(attribute);
  if (!value) Reject(fmt::format("<{}> lacks \"{}\"", name, attribute));
  return *value;
}

int XmlElement::Int(std::string_view attribute) const {
  return Converted(*this, attribute, ToInt, "a whole number");
}

float XmlElement::Float(std::string_view attribute) const {
  return Converted(*this, attribute, ToFloat, "a number");
}

bool XmlElement::Bool(std::string_view attribute) const {
  return Converted(*this, attribute, ToBool, "true or false");
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found != children.end() ? &*found : nullptr;
}

XmlElement& XmlElement::Set(std::string_view attribute, std::string value) {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  if (found != attributes.end()) {
    found->value = std::move(value);
  } else {
    attributes.push_back({std::string(attribute), std::move(value)});
  }
  return *this;
}

XmlElement& XmlElement::Add(std::string childName) {
  return children.emplace_back(XmlElement{.name = std::move(childName)});
}

void XmlElement::Reject(std::string_view cause) const {
  throw FileError(fmt::format("{}:{}: {}", file ? *file : name, line, cause));
}

// An error that already names its place passes unchanged, so with nested calls the innermost
// element is blamed.
void XmlElement::Reading(FunctionRef<void()> read) const {
  try {
    read();
  } catch (const FileError&) {
    throw;
  } catch (const std::exception& error) {
    Reject(error.what());
  }
}

}  // namespace vt
