#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vt::synth {

/// One element of a recipe file. Every complaint about it is thrown as "file:line: cause".
class Recipe {
public:
  static Recipe Load(const std::filesystem::path& file);
  static Recipe Parse(const std::string& xml, const std::string& fileName);

  bool Has(const std::string& attribute) const { return _attributes.contains(attribute); }
  /// A required attribute.
  const std::string& Text(const std::string& attribute) const;
  std::vector<std::string> Words(const std::string& attribute) const;
  /// A word as a number within a range; a note's name ("F#3") stands for its frequency.
  float ToNumber(const std::string& word, float least, float most) const;
  float Number(const std::string& attribute, float fallback, float least, float most) const;
  /// Any count of numbers; none when the attribute is missing.
  std::vector<float> Numbers(const std::string& attribute, float least, float most) const;
  /// Exactly `count` numbers; zeros when the attribute is missing.
  std::vector<float> Tuple(const std::string& attribute, size_t count, float most) const;

  /// Catches misspelt attributes: call it once everything known has been read.
  void RejectUnread() const;
  [[noreturn]] void Fail(const std::string& cause) const;

  std::string kind;
  std::string body;  ///< The text between the tags.
  std::vector<Recipe> children;

private:
  friend class RecipeReader;

  std::string _place;
  std::map<std::string, std::string> _attributes;
  mutable std::set<std::string> _read;
};

std::vector<std::string> SplitWords(const std::string& text);

}  // namespace vt::synth
