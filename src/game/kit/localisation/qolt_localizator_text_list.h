#pragma once

#include "game/kit/localisation/language.h"

namespace vt {

/// A phrase that its holder carries in all languages: <questText ru="…" en="…"/>.
struct QOLTLocalizatorTextList : LanguageTexts {
  static void Describe(Schema<QOLTLocalizatorTextList>& schema);

  /// The text for the localiser's current language; failing that the English one, then the Russian one.
  const std::string& GetLocalizationText() const;

  /// By the number of a language; any other number has no text.
  std::string GetTextFromIndex(int index) const;
  void SetTextViaIndex(int index, std::string txt);

  std::string SaveListToJson() const;
  /// Replaces all texts; missing members are empty. Throws for malformed JSON, and then changes nothing.
  bool LoadListFromJson(std::string_view json);
};

}  // namespace vt
