/*
 * Prints and reads the values of a save file that need more than a plain conversion, and finds
 * elements by name. A value out of range or of the wrong shape ends in RejectValue, which does not
 * return, so the code after a check can rely on it.
 */
#include "game/state/saves/save_document.h"

#include "runtime/core/strings.h"

namespace vt {
namespace {

constexpr int kLargestCount = 1'000'000'000;  // Leaves room to add to it.
constexpr float kFarthestCoordinate = 100'000;
constexpr float kRotationTolerance = 0.01f;

std::string PrintTuple(std::initializer_list<float> numbers, int decimals) {
  std::vector<std::string> texts;
  for (const float number : numbers) {
    const std::string text = fmt::format("{:.{}f}", number, decimals);
    // -0.001 with 2 decimals prints as "-0.00", which has no other digit than 0, so its sign is
    // dropped. "-0.01" keeps it.
    const bool negativeZero = text.starts_with('-') && text.find_first_not_of("-0.") == text.npos;
    texts.push_back(text.substr(negativeZero ? 1 : 0));
  }
  return fmt::format("({})", fmt::join(texts, ", "));
}

// Goes depth first, the element before its children, so matches come in document order;
// SaveDocument::One takes the last.
void Collect(const XmlElement& element, std::string_view name, std::vector<const XmlElement*>& found) {
  if (element.name == name) found.push_back(&element);
  for (const XmlElement& child : element.children) Collect(child, name, found);
}

}  // namespace

SaveValues& SaveValues::AtLeast(int lowest, std::string_view name, int& value) {
  (*this)(name, value);
  // Writing is not checked. A missing attribute has been read as 0 by now, so it passes when the
  // lowest is 0.
  if (reading() && value < lowest) RejectValue(name);
  return *this;
}

std::string SaveValues::Print(float value) { return ToText(value); }

std::string SaveValues::Print(Vec3 value) { return PrintTuple({value.x, value.y, value.z}, 2); }

std::string SaveValues::Print(Quat value) { return PrintTuple({value.x, value.y, value.z, value.w}, 5); }

void SaveValues::Read(std::string_view name, int& value) const {
  value = _element.Int(name);
  if (value < -kLargestCount || value > kLargestCount) RejectValue(name);
}

void SaveValues::Read(std::string_view name, Vec3& value) const {
  const std::vector<float> numbers = ReadTuple(name, 3);
  value = {numbers[0], numbers[1], numbers[2]};
}

void SaveValues::Read(std::string_view name, Quat& value) const {
  const std::vector<float> numbers = ReadTuple(name, 4);
  // The file holds x, y, z, w, but the constructor takes w first.
  value = Quat(numbers[3], numbers[0], numbers[1], numbers[2]);
  // Only a unit quaternion is a rotation. The tolerance allows for the rounding to 5 decimals; (0,
  // 0, 0, 0) is rejected.
  if (std::abs(glm::length(value) - 1) > kRotationTolerance) RejectValue(name);
}

std::vector<float> SaveValues::ReadTuple(std::string_view name, size_t count) const {
  const std::string_view text = _element.Required(name);
  // The first and last characters are cut off below, and with fewer than two the unsigned length
  // would wrap round.
  if (text.size() < 2) RejectValue(name);
  std::vector<float> numbers;
  for (const std::string_view piece : Split(text.substr(1, text.size() - 2), ',')) {
    const std::optional<float> number = ToFloat(piece);
    if (!number || std::abs(*number) > kFarthestCoordinate) RejectValue(name);
    numbers.push_back(*number);
  }
  // The callers index the result without looking at its size.
  if (numbers.size() != count) RejectValue(name);
  return numbers;
}

void SaveValues::RejectValue(std::string_view name) const {
  _element.Reject(fmt::format("{} cannot be \"{}\"", name, _element.Text(name)));
}

std::vector<const XmlElement*> SaveDocument::Named(std::string_view name) const {
  std::vector<const XmlElement*> found;
  Collect(_root, name, found);
  return found;
}

}  // namespace vt
