/*
 * Converts values to and from the attribute texts of a level project and walks the elements of
 * such a file. Each Exchange first tries Write, which does its work only when there is an element
 * to write to; otherwise the value is read. The two halves of an overload must therefore agree on
 * the form of the text.
 */
#include "game/level_file/attributes.h"

#include "runtime/core/strings.h"

namespace vt {
namespace {

// Visits an element before its children. OwnerOf relies on this order: the record of an owner must
// already be in its list when its children are read.
void VisitChildren(const XmlElement& parent, FunctionRef<void(const XmlElement&)> visit) {
  for (const XmlElement& child : parent.children) {
    child.Reading([&] { visit(child); });
    VisitChildren(child, visit);
  }
}

}  // namespace

std::string AttributeText(bool value) { return value ? "True" : "False"; }

std::string AttributeText(int value) { return std::to_string(value); }

std::string AttributeText(float value) { return fmt::format("{}", value); }

std::string AttributeText(Vec3 value) {
  // Rounding can leave a minus sign on zero: -0.001 becomes "-0.00", which is turned into "0.00"
  // here.
  return ReplaceAll(fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z), "-0.00", "0.00");
}

Vec3 GetVectorFromString(std::string_view text) {
  const std::string bare = ReplaceAll(ReplaceAll(std::string(text), "(", ""), ")", "");
  const auto numbers = Split(bare, ',');
  Vec3 vector{0};
  for (int axis = 0; axis < 3; ++axis) {
    // The count is checked together with the numbers, so "(1, 2)" fails on the first axis and "(1,
    // 2, x)" on the third. Brackets are removed beforehand, so a text without them reads the same.
    const auto number = numbers.size() == 3 ? ToFloat(numbers[axis]) : std::nullopt;
    if (!number) Fail("\"{}\" is not three numbers", text);
    vector[axis] = *number;
  }
  return vector;
}

Attributes& Attributes::Index(std::string_view name, int& index, size_t count, int lowest) {
  Exchange(name, index);
  const int highest = static_cast<int>(count) - 1;
  // Only reading checks the range: a count of 3 with a lowest of 0 accepts 0 to 2. The enum form
  // casts after this check, so a number out of range never becomes an enum value.
  if (reading() && (index < lowest || index > highest))
    _element.Reject(fmt::format("{}=\"{}\" is not between {} and {}", name, index, lowest, highest));
  return *this;
}

bool Attributes::Write(std::string_view name, std::string text) {
  if (_written) _written->Set(name, std::move(text));
  return _written != nullptr;
}

void Attributes::Exchange(std::string_view name, std::string& value) {
  if (!Write(name, value)) value = _element.Text(name);
}

void Attributes::Exchange(std::string_view name, bool& value) {
  if (!Write(name, AttributeText(value))) value = _element.Bool(name);
}

void Attributes::Exchange(std::string_view name, int& value) {
  if (!Write(name, AttributeText(value))) value = _element.Int(name);
}

void Attributes::Exchange(std::string_view name, float& value) {
  if (!Write(name, AttributeText(value))) value = _element.Float(name);
}

void Attributes::Exchange(std::string_view name, Vec3& value) {
  if (!Write(name, AttributeText(value)))
    _element.Reading([&] { value = GetVectorFromString(_element.Required(name)); });
}

void Attributes::Exchange(std::string_view name, Color& value) {
  // When reading, a text that yields no colour leaves the present one in place. Alpha becomes 1 in
  // either case.
  if (!Write(name, value.ToHex())) value = Color::FromHex(_element.Text(name)).value_or(value).WithAlpha(1);
}

void Attributes::Exchange(std::string_view name, QOLTLocalizatorTextList& value) {
  if (!Write(name, value.SaveListToJson()))
    _element.Reading([&] { value.LoadListFromJson(_element.Required(name)); });
}

void VisitElements(const XmlElement& root, std::string_view rootName,
                   FunctionRef<void(const XmlElement&)> visit) {
  // The root is only checked; `visit` gets the elements below it.
  if (root.name != rootName) root.Reject(fmt::format("the root must be <{}>, not <{}>", rootName, root.name));
  VisitChildren(root, visit);
}

}  // namespace vt
