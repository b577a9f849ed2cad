/*
 * Flattens a book of recipes into named sounds, each with a function that makes it on demand.
 * Writing the files and tidying the folder both start from that list, so they agree on which names
 * exist. The entries point into the book, so it has to outlive them and must not be changed
 * meanwhile.
 */
#include "synth/recipe_book.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "synth/effect.h"
#include "synth/music.h"
#include "synth/speech.h"
#include "synth/wave_file.h"

namespace vt::synth {
namespace {

constexpr std::pair<const char*, const char*> kLanguages[] = {{"ru", "Ru"}, {"en", "En"}};

const std::string& ReadName(const Recipe& recipe) {
  const std::string& name = recipe.Text("name");
  const auto plain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
  // The name becomes part of a file name, so a slash, a dot or a space is refused, and so is an
  // empty one.
  if (name.empty() || !std::ranges::all_of(name, plain))
    recipe.Fail("a name is made of letters, digits and _");
  return name;
}

}  // namespace

std::vector<BookEntry> ListSounds(const Recipe& book) {
  std::vector<BookEntry> entries;
  for (const Recipe& recipe : book.children) {
    if (recipe.kind == "Effect") {
      const int variants = CountVariants(recipe);
      for (int i = 0; i < variants; ++i) {
        // Three variants of "Hit" are named Hit1 to Hit3 but made with 0 to 2; a single variant
        // keeps the bare name.
        entries.push_back({ReadName(recipe) + (variants > 1 ? std::to_string(i + 1) : ""), &recipe,
                           [&recipe, i](const Recipe&) { return MakeEffect(recipe, i); }});
      }
    } else if (recipe.kind == "Music") {
      entries.push_back({ReadName(recipe), &recipe, std::bind_front(MakeMusic, std::cref(recipe))});
    } else if (recipe.kind == "Voice") {
      for (const auto& language : kLanguages) {
        entries.push_back({ReadName(recipe) + language.second, &recipe,
                           [&recipe, language](const Recipe&) { return MakeVoice(recipe, language.first); }});
      }
    } else {
      recipe.Fail(fmt::format("<{}> is not <Effect>, <Music> or <Voice>", recipe.kind));
    }
  }
  return entries;
}

void MakeSounds(const Recipe& book, const Recipe& instruments, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const BookEntry& entry : ListSounds(book))
    WriteWave(folder / (entry.name + ".wav"), entry.make(instruments));
  // Attributes count as read only once the sounds are made, so this has to come last. By then the
  // files are written.
  for (const Recipe& recipe : book.children) recipe.RejectUnread();
}

void TidySounds(const std::vector<Recipe>& books, const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const Recipe& book : books) {
    for (const BookEntry& entry : ListSounds(book)) {
      // All names are checked before the first file is removed, so a clash leaves the folder
      // untouched.
      if (!names.insert(entry.name).second)
        entry.recipe->Fail(fmt::format("\"{}\" has a recipe already", entry.name));
    }
  }
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    if (file.extension() == ".wav" && !names.contains(file.stem())) std::filesystem::remove(file);
  }
}

}  // namespace vt::synth
