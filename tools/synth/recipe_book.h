#pragma once

#include <functional>

#include "synth/recipe.h"
#include "synth/signal.h"

namespace vt::synth {

/// One sound that a file of recipes promises. It refers to the book that it was listed from.
struct BookEntry {
  std::string name;
  const Recipe* recipe;
  std::function<Channels(const Recipe& instruments)> make;
};

/// An <Effect> with variants gives Name1, Name2...; a <Voice> gives NameRu and NameEn.
std::vector<BookEntry> ListSounds(const Recipe& book);

/// Makes every sound of a book as NAME.wav in `folder`.
void MakeSounds(const Recipe& book, const Recipe& instruments, const std::filesystem::path& folder);

/// Removes the sounds in `folder` that no book promises any more. A name given twice is an error.
void TidySounds(const std::vector<Recipe>& books, const std::filesystem::path& folder);

}  // namespace vt::synth
