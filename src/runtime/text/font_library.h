#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/text/font.h"

namespace vt {

/// The families that content can ask for: reading text, headings and buttons, and columns of code or numbers.
enum class Typeface { Body, Display, Mono };

/// Finds the installed font for a letter. A font file is opened only when a letter first needs it.
class FontLibrary {
public:
  static FontLibrary& Shared();

  /// The typeface's own font when it has the letter, else a stand-in with the forms of `language` ("ja").
  /// Null only on a machine without any font.
  Font* FontFor(char32_t code, Typeface typeface, bool bold, std::string_view language);

private:
  struct Close {
    void operator()(FT_LibraryRec_* library) const;
  };

  FontLibrary();

  Font* Family(std::string_view family, bool bold);
  Font* Match(std::string_view family, bool bold, char32_t needed);

  std::unique_ptr<FT_LibraryRec_, Close> _library;
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> _byFile;
  std::map<std::pair<std::string_view, bool>, Font*> _byFamily;
  std::map<std::pair<char32_t, bool>, Font*> _byRareLetter;
};

}  // namespace vt
