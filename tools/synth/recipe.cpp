/*
 * Loads XML into a tree of Recipes and gives checked access to their attributes. RecipeReader
 * copies the document, noting the file and line of each element, so the XML can be dropped after
 * parsing. Text marks an attribute as read, and the other readers go through it; once a caller has
 * read all it knows, RejectUnread refuses the rest. Errors in a recipe are thrown by Fail with its
 * place in front.
 */
#include "synth/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "synth/notes.h"

namespace vt::synth {

/// Copies a parsed document into recipes that know their lines.
class RecipeReader {
public:
  // Keeps references, so both strings must outlive the reader.
  RecipeReader(const std::string& xml, const std::string& fileName) : _xml(xml), _fileName(fileName) {}

  std::string Place(ptrdiff_t offset) const {
    const auto end = _xml.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_xml));
    return fmt::format("{}:{}", _fileName, 1 + std::count(_xml.begin(), end, '\n'));
  }

  Recipe Read(pugi::xml_node node) const {
    Recipe recipe;
    recipe.kind = node.name();
    recipe._place = Place(node.offset_debug());
    for (pugi::xml_attribute attribute : node.attributes()) {
      // When an attribute is repeated, the last value stays.
      recipe._attributes[attribute.name()] = attribute.value();
    }
    for (pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) recipe.children.push_back(Read(child));
      // Elements have an empty value, so this gathers just the text that lies directly inside the
      // node.
      recipe.body += child.value();
    }
    return recipe;
  }

private:
  const std::string& _xml;
  const std::string& _fileName;
};

Recipe Recipe::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  return Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
}

Recipe Recipe::Parse(const std::string& xml, const std::string& fileName) {
  // Made before parsing, because a parse error needs it to turn the offset into a line.
  const RecipeReader reader(xml, fileName);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) {
    throw std::runtime_error(fmt::format("{}: {}", reader.Place(result.offset), result.description()));
  }
  return reader.Read(document.document_element());
}

const std::string& Recipe::Text(const std::string& attribute) const {
  if (!Has(attribute)) Fail(fmt::format("<{}> needs \"{}\"", kind, attribute));
  _read.insert(attribute);
  return _attributes.at(attribute);
}

std::vector<std::string> Recipe::Words(const std::string& attribute) const {
  // An empty result means that the attribute is absent; one that is present but blank fails below.
  if (!Has(attribute)) return {};
  std::vector<std::string> words = SplitWords(Text(attribute));
  if (words.empty()) Fail(fmt::format("\"{}\" is empty", attribute));
  return words;
}

float Recipe::ToNumber(const std::string& word, float least, float most) const {
  float value = 0;
  const char* end = word.data() + word.size();
  // Notes become frequencies: "A4" gives 440. They start with a capital letter from A to G, so no
  // plain number is mistaken for one.
  if (const std::optional<int> note = ParseNote(word)) {
    // The whole word has to be used up, so "12x" fails.
    value = Frequency(*note);
  } else if (std::from_chars(word.data(), end, value) != std::from_chars_result{end, {}}) {
    Fail(fmt::format("\"{}\" is neither a number nor a note", word));
  }
  // Written as a negation so that "nan", which parses as a number, is refused as well.
  if (!(value >= least && value <= most)) Fail(fmt::format("{} is outside {} to {}", word, least, most));
  return value;
}

float Recipe::Number(const std::string& attribute, float fallback, float least, float most) const {
  // The fallback is not checked against the limits, so a caller can use one outside them, such as
  // 0, to mean "not given".
  return Has(attribute) ? ToNumber(Text(attribute), least, most) : fallback;
}

std::vector<float> Recipe::Numbers(const std::string& attribute, float least, float most) const {
  std::vector<float> numbers;
  for (const std::string& word : Words(attribute)) numbers.push_back(ToNumber(word, least, most));
  return numbers;
}

std::vector<float> Recipe::Tuple(const std::string& attribute, size_t count, float most) const {
  // An absent tuple gives zeros, so callers can index it without asking whether it was there.
  if (!Has(attribute)) return std::vector<float>(count);
  std::vector<float> numbers = Numbers(attribute, 0, most);
  if (numbers.size() != count) Fail(fmt::format("\"{}\" takes {} numbers", attribute, count));
  return numbers;
}

void Recipe::RejectUnread() const {
  // Covers this recipe's own attributes; children have to be checked by whoever reads them. A
  // misspelt attribute comes to light here instead of being ignored.
  for (const auto& [name, value] : _attributes) {
    if (!_read.contains(name)) Fail(fmt::format("<{}> has no attribute \"{}\"", kind, name));
  }
}

void Recipe::Fail(const std::string& cause) const {
  throw std::runtime_error(fmt::format("{}: {}", _place, cause));
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace vt::synth
