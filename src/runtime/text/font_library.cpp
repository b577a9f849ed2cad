/*
 * Picks a font for a letter by trying a fixed chain of families, and asks Fontconfig for any font
 * with the letter when none of them has it. FontFor goes through Family, which remembers the
 * answer for each family and weight, and both rely on Match to search and to open the file. The
 * fonts belong to the map by file; the other two maps only point into it, so nothing may be
 * removed from it while they are in use.
 */
#include "runtime/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "runtime/core/log.h"

namespace vt {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

constexpr std::string_view kBodyFamily = "Noto Sans";
constexpr std::string_view kArabicFamily = "Noto Sans Arabic";
// Tells Match that any letters will do, so the search goes by family and weight alone.
constexpr char32_t kNoLetter = 0;

std::string_view FamilyOf(Typeface typeface) {
  switch (typeface) {
    case Typeface::Display: return "Play";
    case Typeface::Mono: return "DejaVu Sans Mono";
    default: return kBodyFamily;
  }
}

/// The three languages share code points but draw many of them differently.
std::string_view IdeographFamily(std::string_view language) {
  if (language == "ja") return "Noto Sans CJK JP";
  if (language == "ko") return "Noto Sans CJK KR";
  return "Noto Sans CJK SC";
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) _library.reset(library);
  // Looking up the body family at once makes a missing font show in the log at start, and leaves
  // the answer ready for FontFor.
  if (!Family(kBodyFamily, false)) Log::Error("No font is installed, so no text can be shown");
}

Font* FontLibrary::FontFor(char32_t code, Typeface typeface, bool bold, std::string_view language) {
  // The order decides who draws a shared letter: a Latin "a" comes from the typeface itself, and a
  // Chinese sign reaches the last family only when the first three lack it.
  for (std::string_view family :
       {FamilyOf(typeface), kBodyFamily, kArabicFamily, IdeographFamily(language)}) {
    if (Font* font = Family(family, bold); font && font->Has(code)) return font;
  }
  // A null result is remembered too, so a rare letter is searched for once per weight, and the
  // body font then stands in.
  auto [known, isNew] = _byRareLetter.try_emplace({code, bold});
  if (isNew) known->second = Match(kBodyFamily, bold, code);
  return known->second ? known->second : Family(kBodyFamily, bold);
}

Font* FontLibrary::Family(std::string_view family, bool bold) {
  // The key holds a view, not a copy, so `family` must outlive the library. The families passed
  // here are string literals.
  auto [known, isNew] = _byFamily.try_emplace({family, bold});
  if (isNew) known->second = Match(family, bold, kNoLetter);
  return known->second;
}

Font* FontLibrary::Match(std::string_view family, bool bold, char32_t needed) {
  const Pattern wanted(FcPatternCreate(), &FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
  if (needed != kNoLetter) {
    FcCharSet* letters = FcCharSetCreate();
    FcCharSetAddChar(letters, needed);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, letters);
    FcCharSetDestroy(letters);
  }
  // The user's substitution rules are left out: the interface is laid out for these families.
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  // Fontconfig returns the closest font, which may be of another family than the one wanted.
  // FontFor therefore asks Has before it uses a family's font.
  const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy);
  FcChar8* path = nullptr;
  if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) return nullptr;
  int index = 0;
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);

  const std::string file = reinterpret_cast<const char*>(path);
  // Several families or weights can lead to the same file and index, and then share one Font.
  std::unique_ptr<Font>& font = _byFile[{file, index}];
  if (!font) font = Font::Open(_library.get(), file, index);
  return font.get();
}

// Ending FreeType also frees its faces, so the fonts must be gone by then. They are, as members
// are destroyed in reverse order and `_library` is declared first.
void FontLibrary::Close::operator()(FT_Library library) const { FT_Done_FreeType(library); }

}  // namespace vt
