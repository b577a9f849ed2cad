/*
 * Command line front end that loads recipe files and either makes sounds from them or tidies a
 * folder. Wrong usage returns 2, a failure while working 1.
 */
#include <fmt/format.h>

#include "synth/recipe_book.h"

namespace {

constexpr char kUsage[] = R"(Turns recipes into sounds.
  veltrane-synth make FOLDER RECIPES.xml INSTRUMENTS.xml   write each sound as FOLDER/NAME.wav
  veltrane-synth tidy FOLDER RECIPES.xml...                remove the sounds that have no recipe
)";

}  // namespace

int main(int count, char** values) try {
  using vt::synth::Recipe;
  const std::vector<std::string> arguments(values + 1, values + count);
  if (arguments.size() == 4 && arguments[0] == "make") {
    MakeSounds(Recipe::Load(arguments[2]), Recipe::Load(arguments[3]), arguments[1]);
  } else if (arguments.size() > 2 && arguments[0] == "tidy") {
    std::vector<Recipe> books;
    // All books are loaded before tidying starts, so a file that cannot be read stops the run
    // before any sound is removed.
    for (size_t i = 2; i < arguments.size(); ++i) books.push_back(Recipe::Load(arguments[i]));
    TidySounds(books, arguments[1]);
  } else {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
